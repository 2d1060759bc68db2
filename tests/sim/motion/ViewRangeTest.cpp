/*
 * Checks how a view's half-width is chosen from the motion. Reach gives the path's greatest
 * distance from the origin so far, Fitting rounds that up to 1, 2 or 5 times a power of ten, and
 * HalfWidth takes the reach into account for Fit but not for the fixed choices. Scale turns the
 * result into a factor, which is 1 when there is no half-width.
 */
#include "ViewRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ViewRange, FittingTakesTheFirstRoundHalfWidthThatHoldsTheReach) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double reach;
        double fitting;
    } cases[] = {
        {0, 10},
        {10, 10},
        {10.000001, 20},
        {20, 20},
        {20.5, 50},
        {50, 50},
        {99.9, 100},
        {100.1, 200},
        {499, 500},
        {501, 1000},
        {1.5e6, 2e6},
        {3e22, 5e22},
        {1e299 + 1e285, 2e299},
        {2e300, 1e300},
        {Inf, 1e300},
        {std::nan(""), 1e300},
    };
    // Limits are inclusive: 10 stays at 10, while 10.000001 goes on to 20. A reach of 0 still gets
    // 10, and 2e300, infinity and NaN all end at 1e300.
    for (const auto& c : cases)
        EXPECT_EQ(ViewRange::Fitting(c.reach), c.fitting) << c.reach;
}

TEST(ViewRange, FixedChoicesIgnoreThePathAndTheDesignedOneHasNoHalfWidth) {
    EXPECT_FALSE(ViewRange::HalfWidth(ViewRange::Designed, 500).has_value());
    EXPECT_EQ(ViewRange::HalfWidth(ViewRange::Twenty, 500), 20.0);
    EXPECT_EQ(ViewRange::HalfWidth(ViewRange::Fifty, 0), 50.0);
    EXPECT_EQ(ViewRange::HalfWidth(ViewRange::Hundred, 1e9), 100.0);
    EXPECT_EQ(ViewRange::HalfWidth(ViewRange::Fit, 37), 50.0);
    EXPECT_EQ(ViewRange::Scale(std::nullopt), 1.0);
    EXPECT_EQ(ViewRange::Scale(50.0), 5.0);
}

TEST(ViewRange, ReachIsTheFartherEndOfThePathSoFar) {
    // Through the origin: the start is farther until the point has gone
    // past the origin by as much again.
    const MotionParameters through{10, 0, -1, 0, 0.4};
    EXPECT_DOUBLE_EQ(ViewRange::Reach(through, 0), 10);
    EXPECT_DOUBLE_EQ(ViewRange::Reach(through, 10), 10);
    EXPECT_DOUBLE_EQ(ViewRange::Reach(through, 30), 20);
    const MotionParameters start{5, 0, 0, 2, 0.4}; // the start values
    // After 6 seconds the point is at (5, 12), which is 13 from the origin.
    EXPECT_DOUBLE_EQ(ViewRange::Reach(start, 6), 13);
    // Past the doubles: the widest view, never a hang.
    const MotionParameters huge{0, 0, 1e308, 1e308, 1};
    EXPECT_EQ(ViewRange::Fitting(ViewRange::Reach(huge, 1e10)), ViewRange::WidestHalfWidth);
}
