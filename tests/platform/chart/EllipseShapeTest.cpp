#include "EllipseShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr PixelRect Picture{0, 0, 459, 473};

// The pixels the spans cover, each span's own, with how often each is covered.
std::map<std::pair<int, int>, int> Covered(const std::vector<PixelSpan>& spans) {
    std::map<std::pair<int, int>, int> covered;
    for (const PixelSpan& span : spans) {
        EXPECT_LE(span.left, span.right) << "no empty span";
        for (int x = span.left; x <= span.right; ++x)
            ++covered[{x, span.y}];
    }
    return covered;
}

TEST(EllipseShape, APixelIsOnTheOutlineWhenItsCentreIsWithinHalfTheWidth) {
    for (const int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        const std::vector<PixelSpan> ring = EllipseSpans(89.5, 89.5, 110.5, 110.5, width, Picture);
        EXPECT_TRUE(std::is_sorted(ring.begin(), ring.end(), [](PixelSpan a, PixelSpan b) {
            return a.y < b.y || (a.y == b.y && a.right < b.left);
        })) << "top to bottom, left to right";
        const std::map<std::pair<int, int>, int> on = Covered(ring);
        for (const auto& [at, times] : on)
            EXPECT_EQ(times, 1) << "each pixel once: " << at.first << ", " << at.second;
        for (int y = 80; y <= 120; ++y) {
            for (int x = 80; x <= 120; ++x) {
                const double off = std::fabs(std::hypot(x - 100.0, y - 100.0) - 10.5);
                // The span ends may fall either side of a pixel's centre
                // only where the outline runs along it: within the width.
                if (off <= width / 2.0 - 0.3) {
                    EXPECT_TRUE(on.count({x, y})) << x << ", " << y;
                } else if (off > width / 2.0 + 0.3) {
                    EXPECT_FALSE(on.count({x, y})) << x << ", " << y;
                }
            }
        }
    }
}

TEST(EllipseShape, OnlyThePictureIsWorkedOutAndNothingForNoNumber) {
    // An outline far larger than the picture, passing through it.
    const std::vector<PixelSpan> huge = EllipseSpans(-1e8, 200, 1e8 + 300, 1e8, 2, Picture);
    const std::map<std::pair<int, int>, int> on = Covered(huge);
    EXPECT_FALSE(on.empty());
    for (const auto& [at, times] : on)
        EXPECT_TRUE(Picture.Contains(at.first, at.second));
    EXPECT_LE(on.size(), 3u * 460u);
    EXPECT_TRUE(EllipseSpans(NAN, 0, 10, 10, 1, Picture).empty());
    EXPECT_TRUE(EllipseSpans(-50, -50, -20, -20, 1, Picture).empty());
}

} // namespace
