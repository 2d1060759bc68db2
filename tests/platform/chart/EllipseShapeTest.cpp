#include "EllipseShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

constexpr PixelRect Picture{0, 0, 459, 473};

TEST(EllipseShape, APixelIsOnTheOutlineWhenItsCentreIsWithinHalfTheWidth) {
    for (const int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        const std::vector<Pixel> ring = EllipsePixels(89.5, 89.5, 110.5, 110.5, width, Picture);
        std::set<std::pair<int, int>> on;
        for (const Pixel p : ring)
            EXPECT_TRUE(on.insert({p.x, p.y}).second) << "each pixel once";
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
    const std::vector<Pixel> huge = EllipsePixels(-1e8, 200, 1e8 + 300, 1e8, 2, Picture);
    EXPECT_FALSE(huge.empty());
    for (const Pixel p : huge)
        EXPECT_TRUE(Picture.Contains(p.x, p.y));
    EXPECT_LE(huge.size(), 3u * 460u);
    EXPECT_TRUE(EllipsePixels(NAN, 0, 10, 10, 1, Picture).empty());
    EXPECT_TRUE(EllipsePixels(-50, -50, -20, -20, 1, Picture).empty());
}

} // namespace
