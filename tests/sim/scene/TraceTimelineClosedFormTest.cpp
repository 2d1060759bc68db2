#include "ChartFixture.h"
#include "MotionStep.h"
#include "Scene.h"
#include "TraceTimeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace {

// Where the physics puts things, worked out here from the motion alone and
// not from any step: the point at r0 + v t in Oxy; O'x'y' turned by omega t,
// so that seen from it a point of Oxy is turned back by omega t.
struct Place {
    double x = 0.0;
    double y = 0.0;
};

Place Turned(Place p, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// A scene moved by a timeline alone, with or without the point's trace, as
// the main window and the show window move theirs.
class TraceTimelineClosedFormTest : public ::testing::TestWithParam<std::tuple<Observer, bool>> {
protected:
    static constexpr double StepSeconds = 0.1;

    void SetUp() override {
        input = {std::get<0>(GetParam()), std::get<1>(GetParam()), {5, 0, -0.3, 2, 0.4}, 100};
        chart = DesignedChart();
        scene.Build(*chart, input.motion.x0, input.motion.y0);
        timeline.Reset(scene);
        // The frame's items as built, unturned: what the turn starts from.
        axisX = {scene.AxisLineX->X2, scene.AxisLineX->Y2};
        axisY = {scene.AxisLineY->X2, scene.AxisLineY->Y2};
        labelX = {scene.AxisLabelX->X1, scene.AxisLabelX->Y1};
        labelY = {scene.AxisLabelY->X1, scene.AxisLabelY->Y1};
    }

    // The point in Oxy at `t`.
    Place Inertial(double t) const {
        const MotionParameters& m = input.motion;
        return {m.x0 + m.vx * t, m.y0 + m.vy * t};
    }
    // The turn of the frame that is not the observer's, seen by the observer.
    double FrameAngle(double t) const {
        const double angle = input.motion.omega * t;
        return input.observer == Observer::Inertial ? angle : -angle;
    }
    // The point as the observer sees it.
    Place Seen(double t) const {
        return input.observer == Observer::Inertial ? Inertial(t)
                                                    : Turned(Inertial(t), -input.motion.omega * t);
    }

    static void ExpectAt(const ChartItemHandle& item, Place p, bool second, const char* what) {
        constexpr double Near = 1e-9;
        const ChartItem& i = *item;
        EXPECT_NEAR(second ? i.X2 : i.X1, p.x, Near) << what;
        EXPECT_NEAR(second ? i.Y2 : i.Y1, p.y, Near) << what;
    }

    // Everything the scene shows at `step`, each against the closed form.
    void ExpectSceneAt(std::int64_t step) {
        SCOPED_TRACE(testing::Message() << "at step " << step);
        timeline.Show(*chart, scene, input, step * RunState::QuartersPerStep, time);
        const double t = static_cast<double>(step) * StepSeconds;
        EXPECT_NEAR(time, t, 1e-9);
        const double turn = FrameAngle(t);
        ExpectAt(scene.PointMark, Seen(t), false, "the point");
        // Seen from O'x'y' the point is worked out from where it is in Oxy.
        if (input.observer == Observer::Rotating)
            ExpectAt(scene.InertialMark, Inertial(t), false, "the point in Oxy");
        ExpectAt(scene.CarriedMark, Turned({input.motion.x0, input.motion.y0}, turn), false,
                 "the start point, carried by the turning frame");
        ExpectAt(scene.AxisLineX, Place{}, false, "the x axis's start");
        ExpectAt(scene.AxisLineX, Turned(axisX, turn), true, "the turning x axis");
        ExpectAt(scene.AxisLineY, Turned(axisY, turn), true, "the turning y axis");
        ExpectAt(scene.AxisLabelX, Turned(labelX, turn), false, "the x axis's name");
        ExpectAt(scene.AxisLabelY, Turned(labelY, turn), false, "the y axis's name");
        const std::size_t segments = input.traced ? static_cast<std::size_t>(step) : 0;
        ASSERT_EQ(chart->ItemCount(), Scene::FixedItems + segments);
        // The trace: each step's segment from where the point was to where it went.
        for (std::size_t k = 0; k < segments; ++k) {
            const ChartItem& segment = chart->Item(Scene::FixedItems + k);
            const Place from = Seen(static_cast<double>(k) * StepSeconds);
            const Place to = Seen(static_cast<double>(k + 1) * StepSeconds);
            ASSERT_NEAR(segment.X1, from.x, 1e-9) << "segment " << k;
            ASSERT_NEAR(segment.Y1, from.y, 1e-9) << "segment " << k;
            ASSERT_NEAR(segment.X2, to.x, 1e-9) << "segment " << k;
            ASSERT_NEAR(segment.Y2, to.y, 1e-9) << "segment " << k;
        }
    }

    MotionInput input;
    std::unique_ptr<TPlotChart> chart;
    Scene scene;
    TraceTimeline timeline;
    double time = 0.0;
    Place axisX, axisY, labelX, labelY;
};

// Forwards, back and on again, with the point shown or hidden: the frame
// turns and the point moves wherever the run is taken, onto the timeline's
// marks (every 64 steps) and between them. Going back and then jumping to a
// mark with the point hidden turns the axes too.
TEST_P(TraceTimelineClosedFormTest, EveryStopIsWhereThePhysicsPutsIt) {
    for (const std::int64_t step : {300, 10, 128, 70, 192, 200, 0, 64, 65, 256, 63, 300, 1})
        ExpectSceneAt(step);
}

// A teacher stepping back one step at a time over a mark, then forward again.
TEST_P(TraceTimelineClosedFormTest, SingleStepsAcrossAMarkBothWays) {
    ExpectSceneAt(130);
    for (std::int64_t step = 129; step >= 126; --step)
        ExpectSceneAt(step);
    for (std::int64_t step = 127; step <= 129; ++step)
        ExpectSceneAt(step);
}

INSTANTIATE_TEST_SUITE_P(
    ObserversTracedOrNot, TraceTimelineClosedFormTest,
    ::testing::Combine(::testing::Values(Observer::Inertial, Observer::Rotating),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Observer::Inertial ? "Oxy" : "Rotating") +
               (std::get<1>(info.param) ? "Traced" : "PointHidden");
    });

} // namespace
