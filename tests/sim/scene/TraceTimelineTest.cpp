#include "TraceTimeline.h"
#include "ChartFixture.h"
#include "MotionStep.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// A scene on a chart of its own, moved either by the motion step, tick by
// tick as the designed run moves it, or by a timeline.
struct Motion {
    explicit Motion(const MotionInput& motionInput) : input(motionInput) {
        chart = DesignedChart();
        scene.Build(*chart, input.motion.x0, input.motion.y0);
        timeline.Reset(scene);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            MotionStep(*chart, scene, input, time);
    }
    void Show(std::int64_t quarters) { timeline.Show(*chart, scene, input, quarters, time); }

    MotionInput input;
    std::unique_ptr<TPlotChart> chart;
    Scene scene;
    TraceTimeline timeline;
    double time = 0.0;
};

// Item for item, number for number: the same doubles, not near ones.
void ExpectSame(const Motion& a, const Motion& b, const char* when) {
    ASSERT_EQ(a.chart->ItemCount(), b.chart->ItemCount()) << when;
    EXPECT_EQ(std::memcmp(&a.time, &b.time, sizeof a.time), 0) << when;
    for (std::size_t i = 0; i < a.chart->ItemCount(); ++i) {
        const ChartItem& x = a.chart->Item(i);
        const ChartItem& y = b.chart->Item(i);
        const double xs[] = {x.X1, x.Y1, x.X2, x.Y2};
        const double ys[] = {y.X1, y.Y1, y.X2, y.Y2};
        ASSERT_EQ(std::memcmp(xs, ys, sizeof xs), 0) << when << ", item " << i;
    }
}

class TraceTimelineTest : public ::testing::TestWithParam<Observer> {
protected:
    MotionInput Input() const { return {GetParam(), true, {5, 0, -0.3, 2, 0.4}, 100}; }
};

TEST_P(TraceTimelineTest, AJumpLeavesWhatTheStepsLeave) {
    Motion ticked(Input());
    Motion jumped(Input());
    for (const int step : {1, 5, 64, 65, 300, 5000}) {
        ticked.Ticks(step - static_cast<int>(ticked.chart->ItemCount() - Scene::FixedItems));
        jumped.Show(step * 4);
        ExpectSame(jumped, ticked, "forward");
    }
}

TEST_P(TraceTimelineTest, BackIsWhereTheRunWasAtThatStep) {
    Motion jumped(Input());
    jumped.Show(300 * 4);
    for (const int step : {299, 200, 129, 128, 127, 64, 63, 1, 0}) {
        SCOPED_TRACE(step);
        Motion ticked(Input());
        ticked.Ticks(step);
        jumped.Show(step * 4);
        ExpectSame(jumped, ticked, "back");
    }
    // And on again from there, as though it had never gone back: within
    // the marks, to their last and beyond it.
    Motion ticked(Input());
    for (const int step : {70, 130, 256, 300, 400}) {
        SCOPED_TRACE(step);
        ticked.Ticks(step - static_cast<int>(ticked.chart->ItemCount() - Scene::FixedItems));
        jumped.Show(step * 4);
        ExpectSame(jumped, ticked, "forward again");
    }
}

TEST_P(TraceTimelineTest, BetweenStepsThePointIsAtItsInstantAndThenGoesOn) {
    Motion ticked(Input());
    ticked.Ticks(10);
    Motion quarters(Input());
    for (int q = 1; q <= 10 * 4; ++q) {
        quarters.Show(q);
        const std::size_t segments = static_cast<std::size_t>((q + 3) / 4);
        ASSERT_EQ(quarters.chart->ItemCount(), Scene::FixedItems + segments) << q;
        EXPECT_NEAR(quarters.time, q * 0.025, 1e-12);
        // The last segment ends at the point, where the motion has it then.
        const ChartItem& last = quarters.chart->Item(quarters.chart->ItemCount() - 1);
        EXPECT_EQ(last.X2, quarters.scene.PointMark->X1);
        EXPECT_EQ(last.Y2, quarters.scene.PointMark->Y1);
        const Vector2 at = MotionIn(Input().motion, GetParam(), q * 0.025).place;
        EXPECT_NEAR(last.X2, at.x, 1e-9);
        EXPECT_NEAR(last.Y2, at.y, 1e-9);
    }
    ExpectSame(quarters, ticked, "at the tenth step in quarters");
    // A step back from between two steps is the step before.
    quarters.Show(9 * 4 + 2);
    quarters.Show(9 * 4);
    Motion nine(Input());
    nine.Ticks(9);
    ExpectSame(quarters, nine, "back from between");
}

// Back and forth in every pattern a teacher might go: the segments the chart
// kept are those of the steps taken again, and nothing added since is taken
// for one of them, like the segment of a step shown in quarters.
TEST_P(TraceTimelineTest, BackAndForthTakesBackOnlyTheStepsOwnSegments) {
    Motion moved(Input());
    moved.Show(300 * 4);
    const auto expectAt = [&](int step, const char* when) {
        SCOPED_TRACE(step);
        Motion ticked(Input());
        ticked.Ticks(step);
        ExpectSame(moved, ticked, when);
    };
    moved.Show(100 * 4);
    moved.Show(150 * 4);
    expectAt(150, "part of the way forward again");
    moved.Show(120 * 4);
    moved.Show(300 * 4);
    expectAt(300, "over what two steps back kept");
    moved.Show(100 * 4);
    moved.Show(100 * 4 + 1);
    moved.Show(100 * 4);
    moved.Show(200 * 4);
    expectAt(200, "after a quarter step wrote over what was kept");
    moved.Show(199 * 4 + 3);
    moved.Show(250 * 4);
    expectAt(250, "on from between two steps");
}

// Steps taken again after going back are the steps of the motion shown now:
// of another motion, or after a reset, nothing of the steps gone back is used.
TEST_P(TraceTimelineTest, StepsTakenAgainAreThoseOfTheMotionShown) {
    MotionInput other = Input();
    other.motion.vx = 1.5;
    other.motion.omega = -0.7;
    Motion changed(Input());
    changed.Show(200 * 4);
    changed.Show(0);
    changed.input = other;
    changed.Show(150 * 4);
    Motion fresh(other);
    fresh.Ticks(150);
    ExpectSame(changed, fresh, "another motion from the start");
    changed.Show(70 * 4);
    Motion freshBack(other);
    freshBack.Ticks(70);
    ExpectSame(changed, freshBack, "and back within it");

    Motion reset(Input());
    reset.Show(200 * 4);
    reset.Show(50 * 4);
    reset.input = other;
    reset.chart->DropItemsFrom(0);
    reset.scene.Build(*reset.chart, other.motion.x0, other.motion.y0);
    reset.timeline.Reset(reset.scene);
    reset.time = 0.0;
    reset.Show(150 * 4);
    ExpectSame(reset, fresh, "after a reset");
}

INSTANTIATE_TEST_SUITE_P(Observers, TraceTimelineTest,
                         ::testing::Values(Observer::Inertial, Observer::Rotating));

} // namespace
