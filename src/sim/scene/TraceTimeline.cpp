#include "TraceTimeline.h"

#include "Scene.h"
#include "TPlotChart.h"

#include <algorithm>
#include <bit>
#include <cstdint>

void TraceTimeline::Reset(const Scene& scene) {
    checkpoints_.assign(1, {SceneMotion::Of(scene), 0.0});
    steps_ = 0;
    part_ = 0;
    keptSteps_ = 0;
    madeFor_.reset();
}

void TraceTimeline::ScaleFrame(const Scene& scene, double factor) {
    for (Checkpoint& mark : checkpoints_)
        mark.scene.ScaleFrame(factor);
    atStep_.scene.ScaleFrame(factor);
    SceneMotion shown = SceneMotion::Of(scene);
    shown.ScaleFrame(factor);
    shown.Restore(scene);
}

void TraceTimeline::Show(TPlotChart& chart, const Scene& scene, const MotionInput& input,
                         std::int64_t quarters, double& time) {
    quarters = std::max<std::int64_t>(quarters, 0);
    const std::int64_t step = quarters / RunState::QuartersPerStep;
    const int quarter = static_cast<int>(quarters % RunState::QuartersPerStep);
    ShowAt(chart, scene, input, step, static_cast<long double>(quarter) / RunState::QuartersPerStep,
           time);
}

void TraceTimeline::ShowAt(TPlotChart& chart, const Scene& scene, const MotionInput& input,
                           std::int64_t step, long double part, double& time) {
    step = std::max<std::int64_t>(step, 0);
    if (!(part > 0 && part < 1))
        part = 0;
    if (step == steps_ && part == part_)
        return;
    Follow(input);
    LeavePartStep(chart, scene, input.traced, time);
    if (step > steps_)
        Forward(chart, scene, input, step, time);
    else if (step < steps_)
        Back(chart, scene, input, step, time);
    if (part > 0)
        PartStep(chart, scene, input, part, time);
}

void TraceTimeline::LeavePartStep(TPlotChart& chart, const Scene& scene, bool traced,
                                  double& time) {
    if (part_ == 0)
        return;
    if (traced && chart.ItemCount() > Scene::FixedItems)
        chart.DropLastItem();
    atStep_.scene.Restore(scene);
    time = atStep_.time;
    part_ = 0;
}

void TraceTimeline::Forward(TPlotChart& chart, const Scene& scene, const MotionInput& input,
                            std::int64_t step, double& time) {
    SceneMotion values = SceneMotion::Of(scene);
    const auto one = SceneMotion::Step::Of(input, StepSeconds(input));
    std::vector<TraceSegment> trace;
    std::vector<TraceSegment>* traced = input.traced ? &trace : nullptr;
    // A long jump hands its segments over a batch at a time, which stays in
    // the cache, rather than all at once from a list as long as the jump.
    constexpr std::int64_t Batch = 4096;
    // Up to the last mark on the way the steps were taken before, without
    // fault: only the point goes step by step, and the mark gives the turn
    // of the frame, which is most of a step's work.
    const std::int64_t marked = StepOf(LastMark(step));
    // The first of them may have left their segments among the chart's kept
    // items: those are taken back as they were, and say where the point went.
    const auto kept = EveryStepTraced(chart, input)
                          ? std::min(keptSteps_, static_cast<std::int64_t>(chart.KeptItemCount()))
                          : 0;
    std::int64_t taken = 0; // kept segments whose steps were taken, not yet back
    const std::int64_t reach = std::min(step, steps_ + kept);
    // At the last mark among those steps the scene is the mark's: the steps
    // before it need nothing but their segments.
    const std::size_t lastMark = LastMark(reach);
    if (StepOf(lastMark) > steps_) {
        values.TakeAll(checkpoints_[lastMark].scene);
        time = checkpoints_[lastMark].time;
        taken = StepOf(lastMark) - steps_;
        steps_ = StepOf(lastMark);
    }
    try {
        for (; steps_ < reach; ++taken) {
            const ChartItem& segment = chart.KeptItem(static_cast<std::size_t>(taken));
            const RotatedPoint at{segment.X2, segment.Y2};
            if (steps_ < marked)
                values.TakePoint(input, one, time, nullptr, &at);
            else
                values.Take(input, one, time, nullptr, &at);
            ++steps_;
            PassStep(values, time, marked);
        }
        chart.TakeBackKeptItems(static_cast<std::size_t>(taken));
        keptSteps_ = kept - taken;
        taken = 0;
        if (steps_ < step && input.traced)
            trace.reserve(static_cast<std::size_t>(std::min(step - steps_, Batch)));
        while (steps_ < step) {
            if (steps_ < marked)
                values.TakePoint(input, one, time, traced);
            else
                values.Take(input, one, time, traced);
            ++steps_;
            PassStep(values, time, marked);
            if (trace.size() == static_cast<std::size_t>(Batch)) {
                SceneMotion::AddTrace(chart, trace);
                trace.clear();
            }
        }
    } catch (...) {
        // The failed step took its time; the scene stays as far as it got.
        chart.TakeBackKeptItems(static_cast<std::size_t>(taken));
        ++steps_;
        ForgetBeyond();
        values.GiveBack(chart, scene, trace);
        throw;
    }
    values.GiveBack(chart, scene, trace);
}

void TraceTimeline::PassStep(SceneMotion& values, double time, std::int64_t marked) {
    const auto mark = static_cast<std::size_t>(steps_ / CheckpointEvery);
    if (steps_ % CheckpointEvery == 0 && mark == checkpoints_.size())
        checkpoints_.push_back({values, time});
    else if (steps_ == marked)
        values.TakeFrame(checkpoints_[mark].scene);
}

void TraceTimeline::Back(TPlotChart& chart, const Scene& scene, const MotionInput& input,
                         std::int64_t step, double& time) {
    // The marks beyond stay: the same steps taken again would leave them.
    const std::size_t mark = LastMark(step);
    SceneMotion values = checkpoints_[mark].scene;
    double markTime = checkpoints_[mark].time;
    const auto one = SceneMotion::Step::Of(input, StepSeconds(input));
    // These steps were taken before without fault: they take none now. Seen
    // from O'x'y', their segments, still on the chart, say where the point was.
    const bool traced = EveryStepTraced(chart, input);
    const bool seenTraced = traced && input.observer == Observer::Rotating;
    for (std::int64_t k = StepOf(mark); k < step; ++k) {
        const std::optional<RotatedPoint> seen =
            seenTraced ? std::optional(SeenPoint(chart, k + 1)) : std::nullopt;
        values.Take(input, one, markTime, nullptr, seen ? &*seen : nullptr);
    }
    values.Restore(scene);
    time = markTime;
    // The chart keeps what it drops, after those it kept before.
    keptSteps_ = traced ? keptSteps_ + (steps_ - step) : 0;
    const std::size_t keep =
        Scene::FixedItems + (input.traced ? static_cast<std::size_t>(step) : 0);
    chart.DropItemsFrom(keep);
    steps_ = step;
}

namespace {

// Bit for bit: a zero's sign can reach the numbers a step leaves.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameMotion(const MotionInput& a, const MotionInput& b) {
    const MotionParameters& p = a.motion;
    const MotionParameters& q = b.motion;
    return a.observer == b.observer && a.traced == b.traced && a.intervalMs == b.intervalMs &&
           SameBits(p.x0, q.x0) && SameBits(p.y0, q.y0) && SameBits(p.vx, q.vx) &&
           SameBits(p.vy, q.vy) && SameBits(p.omega, q.omega);
}

} // namespace

void TraceTimeline::Follow(const MotionInput& input) {
    if (madeFor_ && SameMotion(input, *madeFor_))
        return;
    ForgetBeyond();
    madeFor_ = input;
}

void TraceTimeline::ForgetBeyond() {
    const auto upToHere = static_cast<std::size_t>(steps_ / CheckpointEvery) + 1;
    checkpoints_.resize(std::min(checkpoints_.size(), upToHere));
    keptSteps_ = 0;
}

bool TraceTimeline::EveryStepTraced(const TPlotChart& chart, const MotionInput& input) const {
    return input.traced &&
           chart.ItemCount() == Scene::FixedItems + static_cast<std::size_t>(steps_);
}

RotatedPoint TraceTimeline::SeenPoint(const TPlotChart& chart, std::int64_t step) {
    const ChartItem& segment = chart.Item(Scene::FixedItems + static_cast<std::size_t>(step) - 1);
    return {segment.X2, segment.Y2};
}

void TraceTimeline::PartStep(TPlotChart& chart, const Scene& scene, const MotionInput& input,
                             long double part, double& time) {
    atStep_ = {SceneMotion::Of(scene), time};
    SceneMotion values = atStep_.scene;
    // A quarter is a power of two's part: the same product as the step's
    // seconds times the quarters, then divided.
    const auto partStep = SceneMotion::Step::Of(input, StepSeconds(input) * part);
    std::vector<TraceSegment> trace;
    try {
        values.Take(input, partStep, time, input.traced ? &trace : nullptr);
    } catch (...) {
        // A part of a step that fails leaves nothing: the scene and the time
        // stay at the step, the instant every view is then told of.
        time = atStep_.time;
        throw;
    }
    values.GiveBack(chart, scene, trace);
    // Its segment is written over the chart's kept items.
    if (input.traced)
        keptSteps_ = 0;
    part_ = part;
}
