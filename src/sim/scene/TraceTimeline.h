#pragma once

#include "MotionStep.h"
#include "SceneMotion.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

class Scene;
class TPlotChart;

// A chart's scene and trace at any instant of the run, forwards or back. The
// run's grid is its steps: the trace holds one segment a step, and the
// scene at a step is exactly what that many motion steps leave, however it
// was reached. Between two steps, in quarters of a step, the scene stands
// where the motion puts it at that instant, and one more segment leads there
// from the last step; the next move takes it away again.
//
// Going back drops segments from the end and takes the scene from the
// nearest of the marks kept every CheckpointEvery steps, stepped on to the
// step wanted: the same numbers the run had there, for a few steps' work.
// The chart keeps the segments dropped until something is added to it:
// going forward again over those steps takes them back, and the scene is the
// last mark's among them, stepped on to the step wanted with the point where
// the segments end. The marks beyond the step shown stay, so a jump forward
// over steps taken before whose segments are gone moves only the point step
// by step and takes the frame's turn from the last mark.
// What is kept beyond the step shown holds for one motion only.
class TraceTimeline {
public:
    static constexpr std::int64_t CheckpointEvery = 64;

    // The scene was just built or reset, the time at 0: the run's start.
    void Reset(const Scene& scene);
    // Brings the chart's scene, its trace and `time` to `quarters` quarter
    // steps from the start. Raises as the motion step does, with the scene
    // as far as the steps got; a later move starts again from a mark.
    void Show(TPlotChart& chart, const Scene& scene, const MotionInput& input,
              std::int64_t quarters, double& time);
    // The same at any instant: `part` of a step beyond `step`, from 0 up to
    // but not including 1, as an animation's frames fall between the steps.
    void ShowAt(TPlotChart& chart, const Scene& scene, const MotionInput& input, std::int64_t step,
                long double part, double& time);

    // The frame's axes and their names `factor` times as far out, on the
    // chart and at every mark, for a view that many times as wide: the
    // run goes on from them as if it had started so.
    void ScaleFrame(const Scene& scene, double factor);

    std::int64_t Steps() const { return steps_; }
    // The quarters of a step beyond it, for an instant on the quarters' grid.
    int Quarter() const { return static_cast<int>(part_ * RunState::QuartersPerStep); }

private:
    struct Checkpoint {
        SceneMotion scene;
        double time = 0.0;
    };

    void LeavePartStep(TPlotChart& chart, const Scene& scene, bool traced, double& time);
    void Forward(TPlotChart& chart, const Scene& scene, const MotionInput& input, std::int64_t step,
                 double& time);
    void Back(TPlotChart& chart, const Scene& scene, const MotionInput& input, std::int64_t step,
              double& time);
    void PartStep(TPlotChart& chart, const Scene& scene, const MotionInput& input, long double part,
                  double& time);
    // What was kept of the steps beyond the one shown holds for one motion.
    void Follow(const MotionInput& input);
    void ForgetBeyond();
    // The last mark kept at or before `step`, and the step a mark stands at.
    std::size_t LastMark(std::int64_t step) const {
        return std::min(static_cast<std::size_t>(step / CheckpointEvery), checkpoints_.size() - 1);
    }
    static std::int64_t StepOf(std::size_t mark) {
        return static_cast<std::int64_t>(mark) * CheckpointEvery;
    }
    // Past a step: a new mark every CheckpointEvery steps, or, at the last
    // mark on the way, the frame's turn the mark holds.
    void PassStep(SceneMotion& values, double time, std::int64_t marked);
    // Whether the chart holds a segment for each step up to the one shown.
    bool EveryStepTraced(const TPlotChart& chart, const MotionInput& input) const;
    // Where the point was at `step`, from the segment that step left.
    static RotatedPoint SeenPoint(const TPlotChart& chart, std::int64_t step);
    static long double StepSeconds(const MotionInput& input) { return input.intervalMs / 1000.0L; }

    std::vector<Checkpoint> checkpoints_;
    std::int64_t steps_ = 0; // the step the scene stands at, or left for a part step
    long double part_ = 0;   // the part of a step beyond it
    Checkpoint atStep_;      // the scene at steps_ while a part step shows
    // How many steps after steps_ left their segments among the items the
    // chart keeps after its last, for the motion shown.
    std::int64_t keptSteps_ = 0;
    // The motion that made the marks and the segments kept beyond steps_.
    std::optional<MotionInput> madeFor_;
};
