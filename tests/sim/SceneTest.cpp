/*
 * Checks what a scene's reset removes from the chart, what it puts back and what it leaves alone.
 * The scene is built before each test, so trace lines come after its own items, and a reset has to
 * cut the list exactly between them.
 */
#include "Scene.h"
#include "ChartFixture.h"

#include <gtest/gtest.h>

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Build(*chart, 5, 0); }

    void AddTrace(int segments) {
        chart->SetPenStyle(psDot);
        for (int i = 0; i < segments; ++i)
            chart->AddLineItem(i, 0, i + 1, 1);
        chart->SetPenStyle(psSolid);
    }

    // Declared before the scene and so destroyed after it, which keeps the chart alive as long as
    // the scene's handles.
    std::unique_ptr<TPlotChart> chart = DesignedChart();
    Scene scene;
};

TEST_F(SceneTest, ResetDropsExactlyTheTraceAndPutsItemsBack) {
    AddTrace(25);
    scene.PointMark.SetPoint1(7, 8);
    scene.AxisLineX.SetPoint2(3, 4);
    scene.AxisLabelY.SetPoint1(-1, 2);
    scene.AxisLabelX.SetText(QStringLiteral("X"));
    scene.PointMark.SetMarkCode(24);

    scene.Reset(*chart, 1.5, -2.5);
    // Of 7 built items and 25 segments the 7 remain, with the Y axis last.
    ASSERT_EQ(chart->ItemCount(), 7u);
    EXPECT_EQ(chart->LastItem(), scene.AxisLineY);
    // The marks take the start given to the reset, not the 5, 0 they were built with.
    for (const ChartItemHandle& mark : {scene.CarriedMark, scene.InertialMark, scene.PointMark}) {
        EXPECT_EQ(mark->X1, 1.5);
        EXPECT_EQ(mark->Y1, -2.5);
    }
    EXPECT_EQ(scene.AxisLineX->X2, 20.0);
    EXPECT_EQ(scene.AxisLineX->Y2, 0.0);
    EXPECT_EQ(scene.AxisLabelY->X1, 0.3);
    EXPECT_EQ(scene.AxisLabelY->Y1, 9.7);
    // Texts, codes and colours are the view's business, not the reset's.
    EXPECT_EQ(scene.AxisLabelX->Text, QStringLiteral("X"));
    EXPECT_EQ(scene.PointMark->MarkCode, 24);
}

TEST_F(SceneTest, ResetWithoutTraceDropsNothing) {
    scene.Reset(*chart, 5, 0);
    EXPECT_EQ(chart->ItemCount(), 7u);
    EXPECT_EQ(chart->LastItem(), scene.AxisLineY);
}

// With Y running from -10 to 0 the axis still ends at 20, so its end does not come from the range.
TEST_F(SceneTest, YAxisKeepsItsLengthWhateverTheRange) {
    chart->SetRangeHiY(0);
    chart->SetRangeLoY(-10);
    scene.AxisLineY.SetPoint2(5, 5);
    scene.Reset(*chart, 5, 0);
    EXPECT_EQ(scene.AxisLineY->X2, 0.0);
    EXPECT_EQ(scene.AxisLineY->Y2, 20.0);
}

} // namespace
