#include "ArrowShape.h"
#include "ChartFixture.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    EXPECT_FALSE(arrow.shaft.empty());
    // The shaft stops where the head begins and starts at the tail.
    EXPECT_EQ(arrow.shaft.front(), (Pixel{100, 100}));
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

} // namespace
