#include "ChartFixture.h"
#include "PictureCheck.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

namespace {

void AddItems(TPlotChart& chart, int count) {
    for (int i = 0; i < count; ++i)
        chart.AddLineItem(i * 0.5, 0, i * 0.5 + 3, 8 - i * 0.25);
}

// A chart that draws only its first items shows what a chart holding only
// those shows, and all of them again once the limit goes.
TEST(DrawnItems, OnlyTheFirstItemsShowAndAllComeBack) {
    auto limited = DesignedChart();
    auto few = DesignedChart();
    auto all = DesignedChart();
    AddItems(*limited, 20);
    AddItems(*few, 5);
    AddItems(*all, 20);
    limited->Redraw();
    limited->SetDrawnItemCount(5);
    limited->Redraw();
    few->Redraw();
    EXPECT_SAME_PICTURE(limited->Picture(), few->Picture());
    EXPECT_SAME_PICTURE(limited->RenderFromScratch(), few->Picture());
    AddItems(*limited, 3); // added unseen
    AddItems(*all, 3);
    limited->Redraw();
    EXPECT_SAME_PICTURE(limited->Picture(), few->Picture());
    limited->SetDrawnItemCount(std::nullopt);
    limited->Redraw();
    all->Redraw();
    EXPECT_SAME_PICTURE(limited->Picture(), all->Picture());
    // and the cache goes on from there as if no limit had been.
    AddItems(*limited, 2);
    AddItems(*all, 2);
    limited->Redraw();
    all->Redraw();
    EXPECT_SAME_PICTURE(limited->Picture(), all->Picture());
}

TEST(DrawnItems, PointsOfTheControlAndDataMapBothWaysAndClipToTheArea) {
    auto chart = DesignedChart();
    chart->Redraw();
    const QRect area = chart->PlottingArea();
    for (const QPointF at :
         {QPointF(area.center()), QPointF(area.topLeft()) + QPointF(3.5, 7.25)}) {
        const auto data = chart->DataAt(at);
        ASSERT_TRUE(data);
        const auto back = chart->PointAt(data->x(), data->y());
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x(), at.x(), 1e-9);
        EXPECT_NEAR(back->y(), at.y(), 1e-9);
    }
    // Far beyond the top left corner: the corner's data, not a wrapped value.
    const auto corner = chart->DataAt(QPointF(area.topLeft()));
    const auto beyond = chart->DataAt(QPointF(-5000, -5000));
    ASSERT_TRUE(corner && beyond);
    EXPECT_EQ(*beyond, *corner);
    EXPECT_DOUBLE_EQ(beyond->x(), chart->RangeLoX());
    EXPECT_DOUBLE_EQ(beyond->y(), chart->RangeHiY());
}

} // namespace
