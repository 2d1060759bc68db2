#include "ScaleTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct StepCase {
    double lo, hi, step;
    std::size_t numbered, minor;
};

TEST(ScaleTicks, StepIsTheLargestNiceStepWithinAThirdOfTheSpan) {
    const StepCase cases[] = {
        {0, 10, 2, 6, 21},   // quarter steps for a 2 x 10^n step
        {-10, 10, 5, 5, 21}, // fifth steps otherwise
        {-10, 0, 2, 6, 21},       {0, 3, 1, 4, 16},       {0, 0.3, 0.1, 4, 16},
        {0, 1e-10, 2e-11, 6, 21}, {1000, 1006, 2, 4, 13}, {0.5, 9.7, 2, 4, 19},
    };
    for (const StepCase& c : cases) {
        const ScaleTicks t = ScaleTicks::Linear(c.lo, c.hi, true);
        EXPECT_DOUBLE_EQ(t.step, c.step) << c.lo << ".." << c.hi;
        EXPECT_EQ(t.numbered.size(), c.numbered) << c.lo << ".." << c.hi;
        EXPECT_EQ(t.minor.size(), c.minor) << c.lo << ".." << c.hi;
    }
}

TEST(ScaleTicks, LabelsHaveOneDecimalAPointAndNoNegativeZero) {
    const ScaleTicks t = ScaleTicks::Linear(-10, 10, false);
    EXPECT_EQ(t.Label(-10), "-10.0");
    EXPECT_EQ(t.Label(5), "5.0");
    EXPECT_EQ(t.Label(-1e-15), "0.0");
    EXPECT_EQ(t.Label(-0.0), "0.0");
    EXPECT_EQ(ScaleTicks::Linear(0, 0.3, false).Label(0.1), "0.1");
    EXPECT_EQ(ScaleTicks::Linear(0, 0.15, false).Label(0.05), "0.05");
}

TEST(ScaleTicks, UnusableSpansGiveNoTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    for (auto [lo, hi] :
         {std::pair{5.0, 5.0}, {10.0, 0.0}, {-1.7e308, 1.7e308}, {0.0, inf}, {std::nan(""), 1.0}}) {
        const ScaleTicks t = ScaleTicks::Linear(lo, hi, true);
        EXPECT_TRUE(t.numbered.empty()) << lo << ".." << hi;
        EXPECT_TRUE(t.minor.empty()) << lo << ".." << hi;
    }
    // Bounds so far from zero that neighbouring multiples of the step (500)
    // coincide: 2^62 / 500 is beyond 2^53, where adding one changes nothing.
    const double far = std::ldexp(1.0, 62);
    EXPECT_TRUE(ScaleTicks::Linear(far, far + 2048, true).numbered.empty());
}

// With a common factor no number has more than three digits before its
// point, however large the values; below a thousand, and without the
// factor, the numbers are as they always were.
TEST(ScaleTicks, ACommonFactorKeepsEveryNumberShort) {
    struct Case {
        double lo, hi;
        bool factor;
        const char* expectedFactor;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {-10000, 12000, true, "×10³", {"-10.0", "-5.0", "0.0", "5.0", "10.0"}},
        {-10000, 12000, false, "", {"-10000.0", "-5000.0", "0.0", "5000.0", "10000.0"}},
        {0, 720, true, "", {"0.0", "200.0", "400.0", "600.0"}},
        {0, 1.2e300, true, "×10³⁰⁰", {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2"}},
        {0, 3.5e7, true, "×10⁶", {"0.0", "10.0", "20.0", "30.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi << (c.factor ? ", factor" : ""));
        const ScaleTicks ticks = ScaleTicks::Linear(c.lo, c.hi, false, c.factor);
        EXPECT_EQ(ticks.Factor(), c.expectedFactor);
        std::vector<std::string> labels;
        for (const double value : ticks.numbered)
            labels.push_back(ticks.Label(value));
        EXPECT_EQ(labels, c.labels);
    }
}

} // namespace
