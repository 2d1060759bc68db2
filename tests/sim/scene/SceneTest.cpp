#include "Scene.h"
#include "ChartFixture.h"
#include "SceneChecks.h"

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

    std::unique_ptr<TPlotChart> chart = DesignedChart();
    Scene scene;
};

TEST_F(SceneTest, ResetDropsExactlyTheTraceAndPutsEveryItemBack) {
    AddTrace(25);
    // Every one of the seven moved away from where a reset puts it (the axis
    // lines by their far ends: turning about the origin never moves the
    // first points, and the reset leaves those alone).
    for (const ChartItemHandle& mark : {scene.CarriedMark, scene.InertialMark, scene.PointMark})
        mark.SetPoint1(7, 8);
    for (const ChartItemHandle& label : {scene.AxisLabelX, scene.AxisLabelY})
        label.SetPoint1(-1, 2);
    for (const ChartItemHandle& line : {scene.AxisLineX, scene.AxisLineY})
        line.SetPoint2(3, 4);
    scene.AxisLabelX.SetText(QStringLiteral("X"));
    scene.PointMark.SetMarkCode(24);

    scene.Reset(*chart, 1.5, -2.5);
    ASSERT_EQ(chart->ItemCount(), 7u);
    EXPECT_EQ(chart->LastItem(), scene.AxisLineY);
    ExpectItemsAtRest(scene, 1.5, -2.5);
    // Texts, codes and colours are the view's business, not the reset's.
    EXPECT_EQ(scene.AxisLabelX->Text, QStringLiteral("X"));
    EXPECT_EQ(scene.PointMark->MarkCode, 24);
}

TEST_F(SceneTest, ResetWithoutTraceDropsNothing) {
    scene.Reset(*chart, 5, 0);
    EXPECT_EQ(chart->ItemCount(), 7u);
    EXPECT_EQ(chart->LastItem(), scene.AxisLineY);
}

TEST_F(SceneTest, YAxisKeepsItsLengthWhateverTheRange) {
    chart->SetRangeHiY(0);
    chart->SetRangeLoY(-10);
    scene.AxisLineY.SetPoint2(5, 5);
    scene.Reset(*chart, 5, 0);
    EXPECT_EQ(scene.AxisLineY->X2, 0.0);
    EXPECT_EQ(scene.AxisLineY->Y2, 20.0);
}

} // namespace
