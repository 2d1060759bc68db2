#include "ChartFixture.h"
#include "PictureCheck.h"
#include "RangeGrowth.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr QRgb Blue = 0xFF1F4FD0u;
constexpr QRgb Green = 0xFF1A9A3Au;
constexpr QRgb Violet = 0xFF9040C0u;

struct Sample {
    double x;
    double y;
};

// Two curves sampled far more densely than the pixels they cross, one with a
// gap, as a graph over time draws them.
std::vector<Sample> Wave(int count, double phase) {
    std::vector<Sample> samples;
    for (int k = 0; k < count; ++k) {
        const double t = 0.1 + 0.0024 * k; // clear of the border lines
        samples.push_back({t, 5.0 + 4.0 * std::sin(0.7 * t + phase)});
    }
    return samples;
}

class ChartCurvesTest : public ::testing::Test {
protected:
    ChartCurvesTest() : first(Wave(4000, 0.0)), second(Wave(4000, 2.0)) {}

    std::unique_ptr<TPlotChart> Chart() {
        auto chart = DesignedChart();
        chart->SetCrossHair1({}); // no crosshair over the graphs
        chart->AddCurve(Blue, 2);
        chart->AddCurve(Green, 1);
        return chart;
    }
    static constexpr std::size_t GapStart = 1900;
    static constexpr std::size_t GapEnd = 2000;
    // The points up to `to`, the second curve without those in the gap.
    void Feed(TPlotChart& chart, std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            chart.AddCurvePoint(0, first[k].x, first[k].y);
            if (k == GapEnd)
                chart.BreakCurve(1);
            if (k < GapStart || k >= GapEnd)
                chart.AddCurvePoint(1, second[k].x, second[k].y);
        }
    }

    std::vector<Sample> first;
    std::vector<Sample> second;
};

// The lines run between the pixels the points fall on: every point lies on
// its curve, however many share a pixel, and a gap stays open.
TEST_F(ChartCurvesTest, EveryPointLiesOnItsCurveWithFarFewerLinesThanPoints) {
    auto chart = Chart();
    Feed(*chart, 0, first.size());
    chart->Redraw();
    const QImage& picture = chart->Picture();
    EXPECT_LT(chart->ItemCount(), chart->CurvePointCount() / 3)
        << "a line a pixel, not a line a point";
    EXPECT_EQ(chart->CurvePointCount(), 2 * first.size() - (GapEnd - GapStart));
    const ChartMapping mapping(460, 474, chart->Rims(),
                               {chart->RangeLoX(), chart->RangeHiX(), 0.0, 10.0});
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Where the curves cross, either lies over the other.
        const auto onACurve = [&](const Sample& s) {
            const QRgb at = PixelAt(picture, *mapping.Column(s.x), *mapping.Row(s.y));
            return at == Blue || at == Green;
        };
        EXPECT_TRUE(onACurve(first[k])) << "blue point " << k;
        if (k < GapStart || k >= GapEnd) {
            EXPECT_TRUE(onACurve(second[k])) << "green point " << k;
        }
    }
    // Inside the gap, between its ends, no green.
    const int gapColumn = *mapping.Column(second[(GapStart + GapEnd) / 2].x);
    for (int row = 33; row < 442; ++row)
        EXPECT_NE(PixelAt(picture, gapColumn, row), Green) << row;
}

// Points that come one at a time, with a redraw after each few, give the
// picture that all of them at once give, and one painted from scratch.
TEST_F(ChartCurvesTest, PointsOneAtATimeEqualAllAtOnce) {
    auto atOnce = Chart();
    Feed(*atOnce, 0, first.size());
    atOnce->Redraw();
    auto growing = Chart();
    for (std::size_t k = 0; k < first.size(); k += 7) {
        Feed(*growing, k, std::min(k + 7, first.size()));
        growing->Redraw();
    }
    EXPECT_SAME_PICTURE(growing->Picture(), atOnce->Picture());
    EXPECT_SAME_PICTURE(growing->Picture(), growing->RenderFromScratch());
}

// New ranges lay the lines again from the points, as a chart that had those
// ranges from the start lays them.
TEST_F(ChartCurvesTest, NewRangesLayTheLinesAgain) {
    auto chart = Chart();
    Feed(*chart, 0, 600);
    chart->Redraw();
    chart->SetRangeHiX(20.0);
    chart->SetRangeLoY(-5.0);
    Feed(*chart, 600, first.size());
    chart->Redraw();
    auto fresh = Chart();
    fresh->SetRangeHiX(20.0);
    fresh->SetRangeLoY(-5.0);
    Feed(*fresh, 0, first.size());
    fresh->Redraw();
    EXPECT_SAME_PICTURE(chart->Picture(), fresh->Picture());

    chart->ClearCurvePoints();
    chart->Redraw();
    EXPECT_EQ(chart->ItemCount(), 0u);
    EXPECT_EQ(CountInked(chart->Picture(), 36, 33, 444, 441, 0xFFFFFFFFu), 0);
}

// The cursor is a line down the whole plotting area at its value, over the
// curves; moved, it leaves nothing behind, and none hides it.
TEST_F(ChartCurvesTest, TheCursorCrossesThePlottingAreaAtItsValue) {
    auto chart = Chart();
    Feed(*chart, 0, first.size());
    chart->Redraw();
    const QImage bare = chart->Picture();
    const ChartMapping mapping(460, 474, chart->Rims(), {0.0, 10.0, 0.0, 10.0});
    for (const double x : {2.5, 7.1, 9.3}) {
        SCOPED_TRACE(x);
        chart->SetCursorX(x, Violet);
        chart->Redraw();
        const int column = *mapping.Column(x);
        for (int row = 33; row < 442; ++row)
            ASSERT_EQ(PixelAt(chart->Picture(), column, row), Violet) << row;
        EXPECT_EQ(PixelAt(chart->Picture(), column + 2, 100), PixelAt(bare, column + 2, 100));
        EXPECT_SAME_PICTURE(chart->Picture(), chart->RenderFromScratch());
    }
    chart->SetCursorX(std::nullopt);
    chart->Redraw();
    EXPECT_SAME_PICTURE(chart->Picture(), bare);
}

// The legend stands on the ordinate's name's line, above the plotting area
// or, with the abscissa on top, below it, flush right, a stroke of each
// curve's colour before its name; the ordinate's name keeps the left.
TEST_F(ChartCurvesTest, TheLegendShowsEachColourAboveTheArea) {
    auto chart = Chart();
    chart->SetIdOrdinate(QStringLiteral("Prędkość [m/s]"));
    chart->Redraw();
    const QImage without = chart->Picture();
    chart->SetLegend({{Blue, QStringLiteral("pierwsza")}, {Green, QStringLiteral("druga")}});
    chart->Redraw();
    const QImage& with = chart->Picture();
    int blueLeft = 460;
    int greenLeft = 460;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 460; ++x) {
            if (PixelAt(with, x, y) == Blue)
                blueLeft = std::min(blueLeft, x);
            if (PixelAt(with, x, y) == Green)
                greenLeft = std::min(greenLeft, x);
        }
    }
    EXPECT_LT(blueLeft, greenLeft) << "in the order given";
    EXPECT_GT(blueLeft, 230) << "on the right half";
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(PixelAt(with, x, y), PixelAt(without, x, y)) << x << "," << y;
    EXPECT_EQ(CountInked(with, 36, 33, 444, 441, 0xFFFFFFFFu), 0) << "nothing inside the area";

    // With the abscissa on top, the ordinate's name goes below the area, and
    // the legend with it, on its line, flush right.
    chart->SetXAxisPos(xapTop);
    chart->Redraw();
    const QImage& top = chart->Picture();
    const int below = top.height() - 32;
    const auto count = [&](QRgb colour, int fromRow, int toRow) {
        int found = 0;
        for (int y = fromRow; y <= toRow; ++y)
            for (int x = 230; x < top.width(); ++x)
                found += PixelAt(top, x, y) == colour;
        return found;
    };
    EXPECT_GT(count(Blue, below, top.height() - 1), 0);
    EXPECT_GT(count(Green, below, top.height() - 1), 0);
    EXPECT_EQ(count(Blue, 0, below - 1), 0) << "nowhere else";
    EXPECT_SAME_PICTURE(top, chart->RenderFromScratch());
}

TEST(RangeGrowth, TheTimeAxisDoublesUntilItHolds) {
    struct Case {
        double hi, value, grown;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{10, 0, 10}, Case{10, 10, 10}, Case{10, 10.05, 20}, Case{10, 35, 40},
                         Case{10, 8640, 10240}, Case{10, nan, 10}, Case{10, inf, 10},
                         // Doubling past the largest double would leave no finite end.
                         Case{10, 1.5e308, std::numeric_limits<double>::max()}})
        EXPECT_EQ(RangeGrowth::DoubledToHold(c.hi, c.value), c.grown) << c.value;
}

TEST(RangeGrowth, AValueAxisGrowsInWholeTicksWithATickToSpare) {
    using RangeGrowth::Span;
    struct Case {
        Span span;
        double min, max;
        Span grown;
    };
    for (const Case& c : {
             Case{{0, 1}, 0.2, 0.9, {0, 1}},   // held: unchanged
             Case{{0, 1}, 0, 30, {0, 40}},     // ticks of 10 for 0..30
             Case{{0, 1}, -50, 0.5, {-60, 1}}, // only the bound that must move
             Case{{0, 40}, 0, 41, {0, 60}},    // ticks of 10 for 0..41: 50, and one more
             Case{{-60, 1}, -60, 1, {-60, 1}}, // on the bounds: held
             Case{{0, 1}, 2.2, 2.1, {0, 1}},   // no samples
             // A tick beyond the largest double: the bound stops at it.
             Case{{0, 1}, 0, 1.7e308, {0, std::numeric_limits<double>::max()}},
             Case{{0, 1}, -1.7e308, 0, {-std::numeric_limits<double>::max(), 1}},
         }) {
        EXPECT_EQ(RangeGrowth::GrownInTicks(c.span, c.min, c.max), c.grown)
            << c.min << ".." << c.max;
    }
}

} // namespace
