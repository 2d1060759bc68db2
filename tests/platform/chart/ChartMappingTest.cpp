#include "ChartMapping.h"
#include "PixelLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

ChartMapping Designed(ChartRanges ranges = {}) {
    return ChartMapping(460, 474, ChartRims{}, ranges);
}

TEST(ChartMapping, RangeEndsFallOnTheBorderLines) {
    const ChartMapping m = Designed();
    EXPECT_EQ(m.Area(), (PixelRect{35, 32, 445, 442}));
    EXPECT_EQ(m.Column(0.0), 35);
    EXPECT_EQ(m.Column(10.0), 445);
    EXPECT_EQ(m.Row(0.0), 442);
    EXPECT_EQ(m.Row(10.0), 32);
    EXPECT_EQ(m.Column(5.0), 240);
}

TEST(ChartMapping, ExactHalvesRoundToTheEvenNeighbour) {
    // Twenty units wide: one unit is 20.5 pixels, so odd units land on halves.
    const ChartMapping m = Designed({-10.0, 10.0, -10.0, 10.0});
    EXPECT_EQ(m.Column(-9.0), 56); // 35 + 20.5 = 55.5
    EXPECT_EQ(m.Column(-7.0), 96); // 35 + 61.5 = 96.5
    EXPECT_EQ(m.Row(9.0), 52);     // 442 - 389.5 = 52.5
    EXPECT_EQ(m.Row(-9.0), 422);   // 442 - 20.5 = 421.5
}

// The quick rounding every pixel goes through rounds as nearbyint does in
// the default mode, halves to the even neighbour, on both sides of zero.
TEST(ChartMapping, QuickRoundingMatchesNearbyint) {
    std::vector<long double> values{0.0L,          0.5L,    -0.5L,    1.5L,         -1.5L,
                                    2.5L,          -2.5L,   0.49L,    -0.49L,       1e-30L,
                                    -1e-30L,       4096.5L, -4095.5L, 1e15L + 0.5L, -1e15L - 0.5L,
                                    0.5000000001L, -7.0L};
    std::uint64_t state = 12345;
    for (int i = 0; i < 100000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const long double unit = static_cast<long double>(state >> 11) / (1ULL << 53);
        values.push_back((unit - 0.5L) * 20000.0L);
        values.push_back(std::floor((unit - 0.5L) * 200.0L) + 0.5L); // exact halves
    }
    for (const long double v : values)
        ASSERT_EQ(RoundHalfEven(v), static_cast<long long>(std::nearbyint(v)))
            << static_cast<double>(v);
}

TEST(ChartMapping, FarAndNonFinitePositionsHaveNoPixel) {
    const ChartMapping m = Designed();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {1.7e308, -1.7e308, inf, -inf, std::nan("")})
        EXPECT_FALSE(m.Column(x).has_value()) << x;
    // Far positions still map exactly: 35 + 1.7e308 * 41 columns.
    EXPECT_NEAR(static_cast<double>(m.ColumnF(1.7e308) / 1e300), 6.97e9, 1.0);
}

TEST(ChartMapping, UnusableSpansMapNothing) {
    for (ChartRanges r : {ChartRanges{5, 5, 0, 10}, ChartRanges{0, 10, 3, 1},
                          ChartRanges{0, 10, 0, 0}, ChartRanges{0, std::nan(""), 0, 10}}) {
        const ChartMapping m = Designed(r);
        EXPECT_FALSE(m.Valid());
        EXPECT_FALSE(m.Column(1.0).has_value());
    }
}

// The three views the window shows: the corner, the turned O'x'y' one and the centred one.
const ChartRanges Views[] = {{0, 10, 0, 10}, {0, 10, -10, 0}, {-10, 10, -10, 10}};

TEST(ChartMapping, InverseGivesTheRangeEndsOnTheBorderLines) {
    for (const ChartRanges& r : Views) {
        const ChartMapping m = Designed(r);
        EXPECT_EQ(m.XAtColumn(35), r.loX);
        EXPECT_EQ(m.XAtColumn(445), r.hiX);
        EXPECT_EQ(m.YAtRow(442), r.loY);
        EXPECT_EQ(m.YAtRow(32), r.hiY);
    }
}

TEST(ChartMapping, InverseFollowsTheMappingRuleInsideAndBeyondTheArea) {
    struct Case {
        ChartRanges ranges;
        long double column, row;
        double x, y;
    };
    const Case cases[] = {
        // 41 pixels a unit in the corner views, 20.5 in the centred one.
        {Views[0], 117, 278, 2.0, 4.0},
        {Views[1], 117, 278, 2.0, -6.0},
        {Views[2], 240, 237, 0.0, 0.0},
        {Views[2], 55.5, 52.5, -9.0, 9.0},
        {Views[0], 0, 474, -35.0 / 41, -32.0 / 41},
        {Views[1], 460, 0, 425.0 / 41, 32.0 / 41},
    };
    for (const Case& c : cases) {
        const ChartMapping m = Designed(c.ranges);
        EXPECT_DOUBLE_EQ(static_cast<double>(m.XAtColumn(c.column)), c.x) << c.column;
        EXPECT_DOUBLE_EQ(static_cast<double>(m.YAtRow(c.row)), c.y) << c.row;
    }
}

TEST(ChartMapping, InverseLeadsBackToEveryPixelOfTheArea) {
    for (const ChartRanges& r : Views) {
        const ChartMapping m = Designed(r);
        for (int column = 35; column <= 445; ++column)
            ASSERT_EQ(m.Column(static_cast<double>(m.XAtColumn(column))), column);
        for (int row = 32; row <= 442; ++row)
            ASSERT_EQ(m.Row(static_cast<double>(m.YAtRow(row))), row);
    }
}

// A line told to lie beyond the chart in data coordinates would have had no
// pixel in it: checked against the pixels themselves, for an ordinary view,
// one far from zero, one finer than a double tells apart there (which gets
// no bounds), and one that reaches the largest doubles.
TEST(ChartMapping, LinesBeyondTheBoundsHaveNoPixelInside) {
    struct Case {
        const char* what;
        ChartRanges ranges;
        bool placed; // whether every side should get a bound
    };
    const Case cases[] = {
        {"ordinary", {-10, 10, -10, 10}, true},
        {"far from zero", {1e6, 1e6 + 1e-3, -5e5, -5e5 + 1e-3}, true},
        {"finer than a double here", {1e15, 1e15 + 1e-3, 1e15, 1e15 + 1e-3}, false},
        {"the largest doubles", {-1.7e308, 1.7e308, -1.7e308, 1.7e308}, true},
    };
    const PixelRect clip{20, 10, 460, 455};
    std::mt19937_64 random(7);
    for (const Case& c : cases) {
        const ChartMapping m = Designed(c.ranges);
        const DataBounds b = m.BoundsBeyond(clip);
        const bool placed = !std::isnan(b.left) && !std::isnan(b.right) && !std::isnan(b.above) &&
                            !std::isnan(b.below);
        EXPECT_EQ(placed, c.placed) << c.what;
        // Ends within fifty pixels of the clip, and on its very bounds.
        std::uniform_real_distribution<long double> column(clip.left - 50, clip.right + 50);
        std::uniform_real_distribution<long double> row(clip.top - 50, clip.bottom + 50);
        const auto x = [&](long double at) { return static_cast<double>(m.XAtColumn(at)); };
        const auto y = [&](long double at) { return static_cast<double>(m.YAtRow(at)); };
        int beyond = 0;
        for (int i = 0; i < 20000; ++i) {
            double x1 = x(column(random)), y1 = y(row(random));
            double x2 = x(column(random)), y2 = y(row(random));
            if (i % 4 == 1)
                x1 = b.left;
            else if (i % 4 == 2)
                y2 = b.above;
            if (!b.BothBeyond(x1, y1, x2, y2))
                continue;
            ++beyond;
            ASSERT_TRUE(
                LinePixels(m.ColumnF(x1), m.RowF(y1), m.ColumnF(x2), m.RowF(y2), clip, psSolid)
                    .empty())
                << c.what << ": (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
        }
        if (c.placed) {
            EXPECT_GT(beyond, 1000) << c.what;
        }
    }
    // Nothing maps, so nothing is told beyond.
    const DataBounds none = Designed({0, 0, 0, 10}).BoundsBeyond(clip);
    EXPECT_FALSE(none.BothBeyond(-1e300, 0, -1e300, 0));
}

} // namespace
