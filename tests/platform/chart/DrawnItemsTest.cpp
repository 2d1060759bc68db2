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

namespace {

// Items under the list are painted as if they came first in it, and cost a
// redraw nothing once painted.
TEST(Underlay, LiesUnderEveryItemAsIfItCameFirst) {
    auto under = DesignedChart();
    auto first = DesignedChart();
    std::vector<ChartItem> lines;
    for (int i = 0; i < 6; ++i) {
        ChartItem line;
        line.Kind = ItemKind::Line;
        line.Color = 0xFF8FB8E8u;
        line.X1 = i;
        line.Y1 = 10 - i;
        line.X2 = 10 - i;
        line.Y2 = i;
        lines.push_back(line);
        first->SetDataColor(line.Color);
        first->AddLineItem(line.X1, line.Y1, line.X2, line.Y2);
    }
    first->SetDataColor(clBlack);
    under->SetUnderlay(lines);
    AddItems(*under, 8);
    AddItems(*first, 8);
    under->Redraw();
    first->Redraw();
    EXPECT_SAME_PICTURE(under->Picture(), first->Picture());
    EXPECT_SAME_PICTURE(under->RenderFromScratch(), first->Picture());
    under->SetUnderlay({});
    under->Redraw();
    auto none = DesignedChart();
    AddItems(*none, 8);
    none->Redraw();
    EXPECT_SAME_PICTURE(under->Picture(), none->Picture()) << "gone, it leaves nothing";
}

// A text edited under another whose smoothed edge covers it is painted again
// over the underlay, not over the bare paper.
TEST(Underlay, TextsEditedOverItArePaintedOverIt) {
    auto chart = DesignedChart();
    ChartItem band;
    band.Kind = ItemKind::Line;
    band.Color = 0xFF8FB8E8u;
    band.LineWidth = 20;
    band.X1 = 0;
    band.Y1 = 5;
    band.X2 = 10;
    band.Y2 = 5;
    chart->SetUnderlay({band});
    chart->AddTextItem(5, 5, 8, QStringLiteral("WW"));
    const ChartItemHandle first = chart->LastItem();
    chart->SetDataColor(clRed);
    chart->AddTextItem(5, 5, 8, QStringLiteral("WW"));
    chart->Redraw();
    first.SetPoint1(5, 5);
    chart->Redraw();
    EXPECT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch());
    first.SetPoint1(5.1, 5);
    chart->Redraw();
    EXPECT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch());
}

} // namespace
