#include "RunView.h"

#include "RunModel.h"
#include "TPlotChart.h"
#include "VectorArrows.h"
#include "ViewOptions.h"

#include <cmath>

RunView::RunView(TPlotChart& chart, std::optional<Observer> observer)
    : chart_(chart), observer_(observer) {}

void RunView::Build(const RunState& run) {
    scene_.Build(chart_, run.motion.x0, run.motion.y0);
    timeline_.Reset(scene_);
    time_ = 0.0;
    view_ = DescribeView(chart_, SeenFrom(run), run.pointShown, run.motion.omega);
}

void RunView::SetView(Observer observer, bool centred) {
    ShowView(chart_, observer, centred);
    NameAxes(chart_, scene_, observer);
}

void RunView::SetPointShown(bool shown) {
    ShowMovingPoint(scene_, shown);
}

void RunView::Reset(const RunState& run) {
    scene_.Reset(chart_, run.motion.x0, run.motion.y0);
    timeline_.Reset(scene_);
    time_ = 0.0;
    // Every change of the view or of the parameters comes with a reset.
    view_ = DescribeView(chart_, SeenFrom(run), run.pointShown, run.motion.omega);
}

MotionInput RunView::InputFor(const RunState& run) const {
    return {SeenFrom(run), run.pointShown, run.motion,
            static_cast<int>(std::lround(run.stepSeconds * 1000))};
}

void RunView::GoTo(const RunState& run, std::int64_t quarters) {
    timeline_.Show(chart_, scene_, InputFor(run), quarters, time_);
}

void RunView::ShowArrows(const RunModel& model) {
    VectorArrows::Show(chart_, scene_, model.Vectors(),
                       model.SituationAt(SeenFrom(model.State()), time_));
    Describe(model);
}

void RunView::Describe(const RunModel& model) {
    chart_.setAccessibleDescription(VectorArrows::DescribeChart(
        view_, model.Vectors(), model.SituationAt(SeenFrom(model.State()), time_)));
}
