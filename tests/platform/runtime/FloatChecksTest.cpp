/*
 * Checks that narrowing a long double to double, and dividing, throw the error class that fits the
 * fault. The cases need a long double wider than double, as on x86 Linux; otherwise the sums near
 * the limit would round before Store saw them.
 */
#include "FloatChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Largest = std::numeric_limits<double>::max();

// A stored result overflows only once it would round beyond the largest
// double: from half a unit in its last place above it.
TEST(FloatChecks, StoreOverflowsOnlyPastTheLargestDouble) {
    // Neighbouring doubles just below 2^1024 are 2^971 apart, so half a step is 2^970. A quarter
    // step rounds back to Largest; the exact half is a tie that rounds away from it.
    const long double halfUlp = std::ldexp(1.0L, 970);
    EXPECT_EQ(FloatChecks::Store(Largest), Largest);
    EXPECT_EQ(FloatChecks::Store(static_cast<long double>(Largest) + halfUlp / 2), Largest);
    EXPECT_EQ(FloatChecks::Store(-static_cast<long double>(Largest) - halfUlp / 2), -Largest);
    EXPECT_THROW(FloatChecks::Store(static_cast<long double>(Largest) + halfUlp), EOverflow);
    EXPECT_THROW(FloatChecks::Store(-static_cast<long double>(Largest) * 2), EOverflow);
    EXPECT_THROW(FloatChecks::Store(std::numeric_limits<long double>::infinity()), EOverflow);
    EXPECT_THROW(FloatChecks::Store(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
    // Underflow passes silently.
    EXPECT_EQ(FloatChecks::Store(1e-4000L), 0.0);
}

TEST(FloatChecks, DivisionByZeroRaisesTheRightClass) {
    // Compared as long double: a quotient narrowed to double would differ from 0.4L.
    EXPECT_EQ(FloatChecks::Divide(2.0L, 5.0L), 0.4L);
    EXPECT_THROW(FloatChecks::Divide(2.0L, 0.0L), EZeroDivide);
    EXPECT_THROW(FloatChecks::Divide(-2.0L, -0.0L), EZeroDivide);
    EXPECT_THROW(FloatChecks::Divide(0.0L, 0.0L), EInvalidOp);
    try {
        FloatChecks::Divide(1.0L, 0.0L);
        FAIL() << "no error raised";
    } catch (const EMathError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Floating point division by zero"));
        EXPECT_STREQ(error.what(), "Floating point division by zero");
    }
}

} // namespace
