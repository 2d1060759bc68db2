#include "PixelLine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// The pixels of a line as a plain walk gives them: from the first rounded end
// to the second, one pixel a step along the longer axis, the other
// coordinate the nearest pixel to the true line (a half away from zero).
std::vector<Pixel> Walked(int ax, int ay, int bx, int by) {
    const int steps = std::max(std::abs(bx - ax), std::abs(by - ay));
    std::vector<Pixel> pixels;
    for (int i = 0; i <= steps; ++i) {
        const auto along = [&](int from, int to) {
            if (steps == 0)
                return from;
            const double exact = static_cast<double>(i) * (to - from) / steps;
            return from + static_cast<int>(exact < 0 ? -std::floor(-exact + 0.5)
                                                     : std::floor(exact + 0.5));
        };
        pixels.push_back({along(ax, bx), along(ay, by)});
    }
    return pixels;
}

TEST(LinePixels, AreTheNearestPixelsAlongTheLine) {
    std::mt19937 random(15122026);
    std::uniform_int_distribution<int> coordinate(-50, 500);
    const PixelRect everything{-100, -100, 600, 600};
    for (int round = 0; round < 2000; ++round) {
        const int ax = coordinate(random), ay = coordinate(random);
        const int bx = coordinate(random), by = coordinate(random);
        EXPECT_EQ(LinePixels(ax, ay, bx, by, everything), Walked(ax, ay, bx, by))
            << ax << "," << ay << " to " << bx << "," << by;
    }
}

TEST(LinePixels, AClippedLineKeepsThePixelsOfTheWholeOne) {
    // Cut to the box, the line still has exactly the whole line's pixels
    // that fall inside it, however far its ends lie.
    const PixelRect box{35, 32, 445, 442};
    for (auto [ax, ay, bx, by] :
         {std::array{-3000, 17, 2900, 801}, std::array{240, -4000, 241, 4400},
          std::array{500, 500, 10, 40}}) {
        std::vector<Pixel> inside;
        for (const Pixel& p : Walked(ax, ay, bx, by))
            if (box.Contains(p.x, p.y))
                inside.push_back(p);
        EXPECT_EQ(LinePixels(ax, ay, bx, by, box), inside) << ax << "," << ay;
    }
}

} // namespace
