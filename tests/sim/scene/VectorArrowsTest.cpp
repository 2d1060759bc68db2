#include "VectorArrows.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drawn longer, a vector near the largest double keeps its arrow: the tip
// lies along its own direction, where it would have left the doubles.
TEST(VectorArrows, AHugeVectorDrawnLongerKeepsItsDirection) {
    struct Case {
        Vector2 v;
        double scale;
    };
    const Case cases[] = {
        {{1.7e308, 0}, 4},          {{-1.7e308, 0.85e308}, 2}, {{3, -1.2e308}, 4},
        {{1.7e308, 1.7e308}, 0.25}, {{1.7e308, 1.7e308}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.x);
        const Vector2 tip = VectorArrows::TipOf(1, 2, c.v, c.scale);
        ASSERT_TRUE(std::isfinite(tip.x) && std::isfinite(tip.y));
        const double drawn = std::atan2(tip.y - 2, tip.x - 1);
        EXPECT_NEAR(drawn, std::atan2(c.v.y, c.v.x), 1e-12);
    }
    // From a tail near the largest double too.
    const Vector2 edge = VectorArrows::TipOf(1.7e308, 0, {1.7e308, 1e300}, 4);
    EXPECT_TRUE(std::isfinite(edge.x) && std::isfinite(edge.y));
    EXPECT_GT(edge.y, 0);
    const Vector2 plain = VectorArrows::TipOf(1, 2, {0.5, -3}, 2);
    EXPECT_EQ(plain.x, 2.0);
    EXPECT_EQ(plain.y, -4.0);
}

} // namespace
