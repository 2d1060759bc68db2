#include "ArrowShape.h"
#include "ChartFixture.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

// Pixels as a failed comparison shows them.
static void PrintTo(const Pixel& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

namespace {

constexpr QRgb Green = 0xFF008000u;
constexpr PixelRect Wide{-1000, -1000, 1000, 1000};

struct Extent {
    int columns, rows;
};

// How many device pixels the head covers across and down, cells included.
Extent HeadExtent(const ArrowPixels& arrow, int scale) {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const Pixel& p : arrow.head) {
        left = std::min(left, p.x);
        right = std::max(right, p.x + scale - 1);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + scale - 1);
    }
    return {right - left + 1, bottom - top + 1};
}

struct HeadCase {
    int dx, dy; // the arrow's direction, in layout pixels
    int scale;
    Extent expected;
};

class ArrowHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ArrowHead, IsNineLongAndSevenWideInLayoutPixels) {
    const auto [dx, dy, s, expected] = GetParam();
    const long double length = 40.0L * s;
    const ArrowPixels arrow = ArrowShape(100, 100, 100 + dx * length, 100 + dy * length, Wide, s);
    const Extent extent = HeadExtent(arrow, s);
    EXPECT_EQ(extent.columns, expected.columns);
    EXPECT_EQ(extent.rows, expected.rows);
    ASSERT_TRUE(arrow.tip.has_value());
    const Pixel tip{static_cast<int>(100 + dx * length), static_cast<int>(100 + dy * length)};
    EXPECT_EQ(*arrow.tip, tip);
    EXPECT_NE(std::find(arrow.head.begin(), arrow.head.end(), tip), arrow.head.end())
        << "the tip's own cell is part of the head";
    ASSERT_FALSE(arrow.shaft.empty());
    // The shaft starts at the tail and stops where the head begins, a head's
    // length in layout pixels short of the tip.
    EXPECT_EQ(arrow.shaft.front(), (Pixel{100, 100}));
    const int neck = static_cast<int>(length) - ArrowPixels::HeadLength * s;
    EXPECT_EQ(arrow.shaft.back(), (Pixel{100 + dx * neck, 100 + dy * neck}));
}

INSTANTIATE_TEST_SUITE_P(Directions, ArrowHead,
                         ::testing::Values(HeadCase{1, 0, 1, {9, 7}}, HeadCase{-1, 0, 1, {9, 7}},
                                           HeadCase{0, 1, 1, {7, 9}}, HeadCase{0, -1, 1, {7, 9}},
                                           HeadCase{1, 0, 2, {18, 14}},
                                           HeadCase{0, -1, 2, {14, 18}},
                                           HeadCase{0, 1, 3, {21, 27}}));

TEST(ArrowShapeTest, ShortArrowsAreAShrunkenHeadAndZeroOnesNothing) {
    const ArrowPixels shortOne = ArrowShape(50, 50, 54, 50, Wide);
    EXPECT_TRUE(shortOne.shaft.empty());
    const Extent extent = HeadExtent(shortOne, 1);
    EXPECT_EQ(extent.columns, 4);
    EXPECT_EQ(extent.rows, 3);

    const ArrowPixels none = ArrowShape(50.2L, 50, 49.8L, 50, Wide);
    EXPECT_TRUE(none.shaft.empty());
    EXPECT_TRUE(none.head.empty());
    EXPECT_FALSE(none.tip.has_value());
    const ArrowPixels nan = ArrowShape(50, 50, NAN, 50, Wide);
    EXPECT_TRUE(nan.head.empty());
    EXPECT_TRUE(nan.shaft.empty());
}

// On a screen of ratio 2 an arrow twice as long in device pixels is the same
// arrow in layout pixels: its head the ratio 1 head in cells twice the size,
// shrunk alike when the arrow is short, and a shaft only where ratio 1 has one.
TEST(ArrowShapeTest, AtRatioTwoTheHeadIsTheRatioOneHeadInDoubledCells) {
    const auto cellsFromTip = [](const ArrowPixels& arrow, int scale) {
        std::vector<Pixel> cells;
        for (const Pixel& p : arrow.head)
            cells.push_back({(p.x - arrow.tip->x) / scale, (p.y - arrow.tip->y) / scale});
        std::sort(cells.begin(), cells.end(),
                  [](Pixel a, Pixel b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
        return cells;
    };
    struct Case {
        int dx, dy; // from the tail to the tip at ratio 1, in layout pixels
    };
    for (const Case c : {Case{4, 0}, Case{0, -6}, Case{5, 5}, Case{-8, 3}, Case{-12, 5}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const ArrowPixels one = ArrowShape(50, 50, 50 + c.dx, 50 + c.dy, Wide, 1);
        const ArrowPixels two = ArrowShape(100, 100, 100 + 2 * c.dx, 100 + 2 * c.dy, Wide, 2);
        ASSERT_TRUE(one.tip.has_value() && two.tip.has_value());
        for (const Pixel& p : two.head)
            ASSERT_TRUE((p.x - two.tip->x) % 2 == 0 && (p.y - two.tip->y) % 2 == 0)
                << "cells lie on the ratio's grid from the tip";
        EXPECT_EQ(cellsFromTip(two, 2), cellsFromTip(one, 1));
        EXPECT_EQ(two.shaft.empty(), one.shaft.empty());
    }
}

TEST(ArrowShapeTest, FarTipsKeepTheShaftInTheClipAndDropTheHead) {
    const PixelRect clip{35, 32, 445, 442};
    const ArrowPixels arrow = ArrowShape(100, 100, 1e300L, 100, clip);
    EXPECT_TRUE(arrow.head.empty());
    ASSERT_FALSE(arrow.shaft.empty());
    for (const Pixel& p : arrow.shaft)
        EXPECT_TRUE(p.x <= clip.right + 1 && p.x >= clip.left - 1) << p.x;
}

// Pixel rule of the designed chart: column 35 + x * 41, row 442 - y * 41 for
// the ranges 0 to 10.
int Column(double x) {
    return static_cast<int>(std::nearbyint(35 + x * 41));
}
int Row(double y) {
    return static_cast<int>(std::nearbyint(442 - y * 41));
}

TEST(ChartArrow, TipLandsWhereTheMappingPutsItAndTheArrowIsCutAtTheBorder) {
    auto chart = DesignedChart();
    const QImage empty = chart->RenderFromScratch();
    chart->SetDataColor(Green);
    chart->AddArrowItem(2, 2, 6.3, 7.1);
    // Out through the right-hand border.
    chart->AddArrowItem(8, 5, 12, 5);
    chart->Redraw();
    const QImage picture = chart->Picture();
    EXPECT_EQ(PixelAt(picture, Column(6.3), Row(7.1)), Green);
    EXPECT_EQ(PixelAt(picture, Column(2), Row(2)), Green);
    EXPECT_EQ(PixelAt(picture, 444, Row(5)), Green) << "the shaft reaches the border";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = x > 35 && x < 445 && y > 32 && y < 442;
            if (!inside) {
                ASSERT_EQ(PixelAt(picture, x, y), PixelAt(empty, x, y)) << x << "," << y;
            }
        }
    }
}

TEST(ChartArrow, OverlayLiesOverEveryItemAndMatchesAFreshPaint) {
    auto chart = DesignedChart();
    ChartItem arrow;
    arrow.Kind = ItemKind::Arrow;
    arrow.X1 = 2;
    arrow.Y1 = 5;
    arrow.X2 = 8;
    arrow.Y2 = 5;
    arrow.Color = Green;
    arrow.Text = QStringLiteral("v");
    chart->SetOverlay({arrow});
    chart->Redraw();
    // A red line listed after the arrow's first paint crosses it; the arrow
    // still lies on top.
    chart->SetDataColor(clRed);
    chart->AddLineItem(5, 0, 5, 10);
    chart->Redraw();
    EXPECT_EQ(PixelAt(chart->Picture(), Column(5), Row(5)), Green);
    EXPECT_EQ(PixelAt(chart->Picture(), Column(5), Row(8)), clRed);
    EXPECT_EQ(chart->Picture(), chart->RenderFromScratch());
    // The label stands beyond the tip, in the arrow's colour.
    EXPECT_GT(CountInked(chart->Picture(), Column(8) + 4, Row(5) - 8, Column(8) + 16, Row(5) + 8,
                         clWhite),
              0);

    // Moving the arrow leaves nothing of it behind.
    arrow.Y1 = arrow.Y2 = 3;
    chart->SetOverlay({arrow});
    chart->Redraw();
    EXPECT_EQ(PixelAt(chart->Picture(), Column(5), Row(5)), clRed);
    EXPECT_EQ(chart->Picture(), chart->RenderFromScratch());
    chart->SetOverlay({});
    chart->Redraw();
    EXPECT_EQ(chart->Picture(), chart->RenderFromScratch());
}

// A lone arrow's label stands just beyond its tip, in line with it, whichever
// way the arrow points: the middle of the label's ink lies ahead of the tip
// along the arrow and close to the arrow's line.
TEST(ChartArrow, ALabelStandsBeyondTheTipInLineWithTheArrow) {
    auto chart = DesignedChart();
    struct Case {
        double dx, dy; // from the tail at (5, 5) to the tip, in data units
    };
    const Case cases[] = {{0, 3},  {0, -3}, {3, 0},   {-3, 0}, {2, 2},
                          {2, -2}, {-2, 2}, {-2, -2}, {1, 3},  {-3, -1}};
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const auto painted = [&](const QString& label) {
            ChartItem arrow;
            arrow.Kind = ItemKind::Arrow;
            arrow.X1 = arrow.Y1 = 5;
            arrow.X2 = 5 + c.dx;
            arrow.Y2 = 5 + c.dy;
            arrow.Color = Green;
            arrow.Text = label;
            chart->SetOverlay({arrow});
            chart->Redraw();
            return chart->Picture();
        };
        const QImage bare = painted({});
        const QImage labelled = painted(QStringLiteral("F"));
        // What the label adds, from the tip, on the screen's axes (y down).
        const int tipX = Column(5 + c.dx);
        const int tipY = Row(5 + c.dy);
        double sumX = 0, sumY = 0;
        int ink = 0;
        for (int y = 0; y < labelled.height(); ++y) {
            for (int x = 0; x < labelled.width(); ++x) {
                if (labelled.pixel(x, y) != bare.pixel(x, y)) {
                    sumX += x - tipX;
                    sumY += y - tipY;
                    ++ink;
                }
            }
        }
        ASSERT_GT(ink, 0);
        const double length = std::hypot(c.dx, c.dy);
        const double alongX = c.dx / length;
        const double alongY = -c.dy / length;
        const double ahead = (sumX * alongX + sumY * alongY) / ink;
        const double aside = (sumY * alongX - sumX * alongY) / ink;
        EXPECT_GT(ahead, 3.0);
        EXPECT_LT(std::fabs(aside), 3.0);
    }
}

// A label goes with its arrow: with the moving point and its arrows run off
// the chart, no label is left standing at the border, even where the label
// beyond the tip would reach back over it; a tip just inside keeps its label.
TEST(ChartArrow, ALabelShowsOnlyWithItsArrowsTip) {
    auto chart = DesignedChart();
    struct Case {
        double tipY;   // the arrow points straight up at x = 5, from 2 below its tip
        bool labelled; // whether the label shows
    };
    // Rows: 0.0 is the border's row 442, and a unit is 41 pixels.
    const Case cases[] = {{-0.1, false}, {-0.05, false}, {0.1, true}, {10.1, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.tipY);
        const auto painted = [&](const QString& label, bool overlay) {
            ChartItem arrow;
            arrow.Kind = ItemKind::Arrow;
            arrow.X1 = arrow.X2 = 5;
            arrow.Y1 = c.tipY - 2;
            arrow.Y2 = c.tipY;
            arrow.Color = Green;
            arrow.Text = label;
            chart->DropItemsFrom(0);
            chart->SetOverlay({});
            if (overlay) {
                chart->SetOverlay({arrow});
            } else {
                chart->SetDataColor(Green);
                chart->AddArrowItem(arrow.X1, arrow.Y1, arrow.X2, arrow.Y2, label);
            }
            chart->Redraw();
            return chart->Picture();
        };
        for (const bool overlay : {true, false}) {
            SCOPED_TRACE(overlay ? "on the overlay" : "among the items");
            const QImage bare = painted({}, overlay);
            const QImage labelled = painted(QStringLiteral("Fc"), overlay);
            EXPECT_EQ(labelled != bare, c.labelled);
            EXPECT_EQ(labelled, chart->RenderFromScratch());
        }
    }
}

} // namespace
