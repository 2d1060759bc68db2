/*
 * Checks the moves that TranslateItem and RotateItem make on chart items, and compares CosSin with
 * the separate standard functions. The table-driven tests build each item with Create on a chart
 * of its own, move it through its handle and compare both points in ExpectPoints. The last test
 * follows which coordinates are already stored when a move overflows.
 */
#include "ItemMotion.h"
#include "ChartFixture.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

namespace {

struct MotionCase {
    const char* what;
    std::uint8_t kind;
    double x1, y1, x2, y2;     // as created
    // Marks and texts expect zeros for the second point, so a translation that wrongly shifted it
    // would show.
    double ex1, ey1, ex2, ey2; // expected after the move
};

ChartItemHandle Create(TPlotChart& chart, const MotionCase& c) {
    if (c.kind == ItemKind::Mark)
        chart.AddMarkItem(c.x1, c.y1, 17);
    else if (c.kind == ItemKind::Text)
        chart.AddTextItem(c.x1, c.y1, 8, QStringLiteral("X'"));
    else
        chart.AddLineItem(c.x1, c.y1, c.x2, c.y2);
    // The handle is taken straight after the add, while the new item is still the last one.
    return chart.LastItem();
}

void ExpectPoints(const ChartItem& item, const MotionCase& c) {
    EXPECT_NEAR(item.X1, c.ex1, 1e-12) << c.what;
    EXPECT_NEAR(item.Y1, c.ey1, 1e-12) << c.what;
    EXPECT_NEAR(item.X2, c.ex2, 1e-12) << c.what << " (second point)";
    EXPECT_NEAR(item.Y2, c.ey2, 1e-12) << c.what << " (second point)";
}

TEST(ItemMotion, TranslateMovesBothPointsOnlyForKindsThatHaveTwo) {
    const MotionCase cases[] = {
        {"mark", ItemKind::Mark, 5, 0, 0, 0, 5.5, -2, 0, 0},
        {"text", ItemKind::Text, 9.7, 0.3, 0, 0, 10.2, -1.7, 0, 0},
        {"line", ItemKind::Line, 0, 0, 20, 0, 0.5, -2, 20.5, -2},
    };
    for (const MotionCase& c : cases) {
        auto chart = DesignedChart();
        const ChartItemHandle item = Create(*chart, c);
        TranslateItem(item, 0.5L, -2.0L);
        ExpectPoints(*item, c);
    }
}

TEST(ItemMotion, RotateTurnsAboutTheOriginFromTheOldCoordinates) {
    const double q = std::numbers::pi / 2;
    const MotionCase cases[] = {
        {"mark", ItemKind::Mark, 5, 0, 0, 0, 0, 5, 0, 0},
        {"text", ItemKind::Text, 9.7, 0.3, 0, 0, -0.3, 9.7, 0, 0},
        {"line", ItemKind::Line, 0, 0, 20, 0, 0, 0, 0, 20},
        {"line off the origin", ItemKind::Line, 1, 1, 2, 0, -1, 1, 0, 2},
    };
    for (const MotionCase& c : cases) {
        auto chart = DesignedChart();
        const ChartItemHandle item = Create(*chart, c);
        // The line from (1, 1) tells whether the old x is used: y becomes 1 * sin + 1 * cos = 1,
        // but worked out from the new x of -1 it would be -1.
        RotateItem(item, q);
        ExpectPoints(*item, c);
    }
    EXPECT_TRUE(ItemKind::HasSecondPoint(4) && ItemKind::HasSecondPoint(5) &&
                ItemKind::HasSecondPoint(14));
    EXPECT_FALSE(ItemKind::HasSecondPoint(ItemKind::Mark) ||
                 ItemKind::HasSecondPoint(ItemKind::Text));
}

// The run's frame turns by omega * t at every step: a quicker cosine and sine
// of one angle must not move a single bit of what the run shows.
TEST(ItemMotion, CosSinGivesTheBitsOfCosAndSin) {
    std::vector<long double> angles = {
        0.0L,  -0.0L,   1e-300L, -1e-4000L, 0.7853981633974483L, std::numbers::pi_v<long double>,
        1e18L, -3e300L, 1e4000L};
    for (const long double omega : {0.4L, -0.4L, 3.0L, 1000.0L})
        for (int step = 0; step <= 864000; step += 7)
            angles.push_back(-(omega * static_cast<long double>(0.1 * step)));
    int differing = 0;
    for (const long double angle : angles) {
        const CosineSine both = CosSin(angle);
        const long double cosine = std::cos(angle);
        const long double sine = std::sin(angle);
        // An x87 long double holds its value in 10 bytes; the rest is padding with no defined
        // content. Comparing bytes also tells -0 from 0, which == does not.
        if (std::memcmp(&both.cosine, &cosine, 10) != 0 || std::memcmp(&both.sine, &sine, 10) != 0)
            ADD_FAILURE() << "angle " << static_cast<double>(angle) << " (" << ++differing << ")";
        if (differing == 5)
            break;
    }
    // Beyond the numbers both give NaN.
    const long double infinite = std::numeric_limits<long double>::infinity();
    EXPECT_TRUE(std::isnan(CosSin(infinite).cosine) && std::isnan(CosSin(-infinite).sine));
}

TEST(ItemMotion, ResultsBeyondTheDoublesRaiseOverflowWhereTheyArise) {
    auto chart = DesignedChart();
    chart->AddLineItem(1.7e308, 0, 1.0, 0);
    const ChartItemHandle line = chart->LastItem();
    // The sum 2.7e308 fits a long double and overflows only as a double. The moved X2 would have
    // fitted, so its old value below shows that the throw came before the second point was stored.
    EXPECT_THROW(TranslateItem(line, 1e308L, 0), EOverflow);
    EXPECT_EQ(line->X1, 1.7e308);
    EXPECT_EQ(line->X2, 1.0);
    chart->AddMarkItem(1.7e308, 1.7e308, 17);
    const ChartItemHandle mark = chart->LastItem();
    // The new x is 1.7e308 * (cos - sin), about 0, and the new y is about 2.4e308.
    EXPECT_THROW(RotateItem(mark, std::numbers::pi / 4), EOverflow); // |(x, y)| > max
    EXPECT_LT(std::abs(mark->X1), 1e300) << "x turned to about 0 and was stored first";
    EXPECT_EQ(mark->Y1, 1.7e308) << "y overflowed and kept its old value";
    // Just above the largest double still rounds to it when stored.
    chart->AddMarkItem(1.7976931348623157e308, 0, 17);
    // Doubles of this size lie about 2e292 apart, so 1e291 is less than half a step and rounds
    // away; a limit tested before rounding would throw here.
    EXPECT_NO_THROW(TranslateItem(chart->LastItem(), 1e291L, 0));
}

} // namespace
