#include "MotionStep.h"
#include "ChartFixture.h"
#include "Exceptions.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MotionStepTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Build(*chart, 5, 0); }

    void Steps(int count, Observer observer, bool traced = false, double omega = 0.4) {
        const MotionInput input{observer, traced, {0.0, 0.0, 0.0, 2.0, omega}, 100};
        for (int i = 0; i < count; ++i)
            MotionStep(*chart, scene, input, time);
    }

    std::unique_ptr<TPlotChart> chart = DesignedChart();
    Scene scene;
    double time = 0.0;
};

TEST_F(MotionStepTest, InOxyThePointMovesStraightAndTheFrameTurns) {
    Steps(10, Observer::Inertial);
    EXPECT_NEAR(time, 1.0, 1e-12);
    EXPECT_NEAR(scene.PointMark->X1, 5.0, 1e-12);
    EXPECT_NEAR(scene.PointMark->Y1, 2.0, 1e-12);
    EXPECT_NEAR(scene.AxisLineX->X2, 20 * std::cos(0.4), 1e-12);
    EXPECT_NEAR(scene.AxisLineX->Y2, 20 * std::sin(0.4), 1e-12);
    EXPECT_NEAR(scene.CarriedMark->X1, 5 * std::cos(0.4), 1e-12);
    EXPECT_NEAR(scene.CarriedMark->Y1, 5 * std::sin(0.4), 1e-12);
    EXPECT_EQ(scene.InertialMark->X1, 5.0) << "only the O'x'y' view uses the inertial mark";
}

TEST_F(MotionStepTest, InRotatingFrameThePointIsTheInertialPositionTurnedBack) {
    Steps(1, Observer::Rotating);
    const double a = -0.04;
    EXPECT_NEAR(scene.PointMark->X1, std::cos(a) * 5 - std::sin(a) * 0.2, 1e-12);
    EXPECT_NEAR(scene.PointMark->Y1, std::sin(a) * 5 + std::cos(a) * 0.2, 1e-12);
    EXPECT_NEAR(scene.InertialMark->Y1, 0.2, 1e-12);
    // Oxy turns clockwise as seen from O'x'y'.
    EXPECT_NEAR(scene.AxisLineX->Y2, 20 * std::sin(a), 1e-12);
    EXPECT_NEAR(scene.CarriedMark->Y1, 5 * std::sin(a), 1e-12);
    // After a second, the inertial (5, 2) turned back by the whole 0.4 rad the
    // frame has turned, not by one step's angle.
    Steps(9, Observer::Rotating);
    EXPECT_NEAR(scene.InertialMark->X1, 5.0, 1e-12);
    EXPECT_NEAR(scene.InertialMark->Y1, 2.0, 1e-12);
    EXPECT_NEAR(scene.PointMark->X1, 5.384142, 1e-6);
    EXPECT_NEAR(scene.PointMark->Y1, -0.104970, 1e-6);
    EXPECT_NEAR(scene.AxisLineX->Y2, -7.788367, 1e-6);
    EXPECT_NEAR(scene.CarriedMark->Y1, -1.947092, 1e-6);
}

TEST_F(MotionStepTest, WithoutRotationTheFrameStaysAndBothViewsAgree) {
    Steps(7, Observer::Rotating, false, 0.0);
    EXPECT_EQ(scene.AxisLineX->X2, 20.0);
    EXPECT_EQ(scene.AxisLineX->Y2, 0.0);
    EXPECT_EQ(scene.AxisLineY->Y2, 20.0);
    EXPECT_EQ(scene.CarriedMark->X1, 5.0);
    EXPECT_EQ(scene.CarriedMark->Y1, 0.0);
    EXPECT_NEAR(scene.PointMark->X1, 5.0, 1e-12);
    EXPECT_NEAR(scene.PointMark->Y1, 1.4, 1e-12);
}

TEST_F(MotionStepTest, TraceGrowsOneRedDottedSegmentPerStepOnlyWhenTraced) {
    Steps(5, Observer::Inertial, false);
    EXPECT_EQ(chart->ItemCount(), 7u);
    chart->SetDataColor(0xFF123456u);
    for (Observer observer : {Observer::Inertial, Observer::Rotating}) {
        const std::size_t before = chart->ItemCount();
        const double oldX = scene.PointMark->X1;
        const double oldY = scene.PointMark->Y1;
        Steps(1, observer, true);
        ASSERT_EQ(chart->ItemCount(), before + 1);
        const ChartItem& segment = *chart->LastItem();
        EXPECT_EQ(segment.Kind, ItemKind::Line);
        EXPECT_EQ(segment.Color, clRed);
        EXPECT_EQ(segment.PenStyle, psDot);
        EXPECT_EQ(segment.X1, oldX);
        EXPECT_EQ(segment.Y1, oldY);
        EXPECT_EQ(segment.X2, scene.PointMark->X1);
        EXPECT_EQ(segment.Y2, scene.PointMark->Y1);
        EXPECT_EQ(chart->DataColor(), 0xFF123456u) << "the data colour is restored";
        EXPECT_EQ(chart->PenStyle(), psSolid);
    }
}

// The carried mark starts at (1.75e308, 1.75e308), whose distance from the
// origin is beyond the largest double, so turning it overflows; the
// velocity pulls the moving point back far enough that it does not. The
// five turns come in an order of their own for each observer: Y' label last
// in Oxy, the carried mark last in O'x'y'.
struct StepOrderCase {
    Observer observer;
    bool labelYTurned;  // turned before the fault
    bool carriedXMoved; // the coordinate worked out first was stored
};

class MotionStepOrder : public ::testing::TestWithParam<StepOrderCase> {};

TEST_P(MotionStepOrder, AFaultingTurnLeavesTheLaterItemsAsTheyWere) {
    const StepOrderCase& c = GetParam();
    auto chart = DesignedChart();
    Scene scene;
    const double far = 1.75e308;
    scene.Build(*chart, far, far);
    double time = 0;
    const MotionInput input{c.observer, false, {0.0, 0.0, -1.7e308, -1.7e308, 0.4}, 100};
    EXPECT_THROW(MotionStep(*chart, scene, input, time), EOverflow);
    EXPECT_NEAR(scene.PointMark->X1 / 1e308, c.observer == Observer::Inertial ? 1.58 : 1.64, 0.01)
        << "the point moved before any turn";
    EXPECT_NE(scene.AxisLineX->Y2, 0.0) << "turned before the fault";
    EXPECT_NE(scene.AxisLabelX->Y1, 0.3) << "turned before the fault";
    EXPECT_NE(scene.AxisLineY->X2, 0.0) << "turned before the fault";
    EXPECT_EQ(scene.AxisLabelY->X1 != 0.3, c.labelYTurned);
    EXPECT_EQ(scene.CarriedMark->X1 != far, c.carriedXMoved);
    EXPECT_EQ(scene.CarriedMark->Y1, far);
}

INSTANTIATE_TEST_SUITE_P(Observers, MotionStepOrder,
                         ::testing::Values(StepOrderCase{Observer::Inertial, false, true},
                                           StepOrderCase{Observer::Rotating, true, false}));

} // namespace
