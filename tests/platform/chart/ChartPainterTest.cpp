#include "ChartFixture.h"
#include "PictureCheck.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr TColor Blue = 0xFF0000FFu;

// A chart seen from far: its pixels span 20 units, so each of these lines
// lies within one pixel, many in a row on the same pixel, as a long trace
// does in a view fitted to it.
std::unique_ptr<TPlotChart> FarChart() {
    auto chart = DesignedChart();
    chart->SetRangeHiX(10000);
    chart->SetRangeHiY(10000);
    return chart;
}

void AddDots(TPlotChart& chart, TColor color, int count) {
    chart.SetDataColor(color);
    for (int i = 0; i < count; ++i)
        chart.AddLineItem(5000 + 0.01 * i, 5000, 5000 + 0.01 * (i + 1), 5000.001);
}

// Lines that only paint their pixel again are left out, but whatever comes
// between them (another colour, a mark, an arrow over the items) is still
// painted over, and taking the latest items off shows what was below.
TEST(ChartPainter, LinesOnThePixelJustPaintedShowAsIfEachWerePainted) {
    const std::function<void(TPlotChart&)> between[] = {
        [](TPlotChart& c) { AddDots(c, Blue, 1); },
        [](TPlotChart& c) {
            c.SetDataColor(Blue);
            c.AddMarkItem(5000, 5000, MarkCode::FilledCircle);
        },
        [](TPlotChart& c) {
            c.SetDataColor(Blue);
            c.AddLineItem(4000, 5000, 6000, 5000);
        },
    };
    for (const auto& add : between) {
        auto chart = FarChart();
        AddDots(*chart, clRed, 300);
        chart->Redraw();
        add(*chart);
        const std::size_t below = chart->ItemCount();
        AddDots(*chart, clRed, 300);
        chart->Redraw();
        const auto at = chart->PointAt(5000, 5000);
        ASSERT_TRUE(at);
        const QPoint pixel = at->toPoint();
        EXPECT_EQ(chart->Picture().pixel(pixel), QColor(Qt::red).rgb());
        EXPECT_EQ(chart->RenderFromScratch().pixel(pixel), QColor(Qt::red).rgb());

        // The red lines after it taken off: what it painted shows again,
        // as on a chart that never had them.
        chart->DropItemsFrom(below);
        chart->Redraw();
        auto reference = FarChart();
        AddDots(*reference, clRed, 300);
        add(*reference);
        reference->Redraw();
        EXPECT_SAME_PICTURE(chart->Picture(), reference->Picture());
    }
}

} // namespace
