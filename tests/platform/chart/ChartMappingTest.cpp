#include "ChartMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

} // namespace
