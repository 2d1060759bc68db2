/*
 * Turns a mark code into the pixels of a small round symbol, read from a character picture.
 */
#include "MarkShape.h"

#include "ChartTypes.h"

#include <array>
#include <string_view>

namespace {

// A circle seven pixels across, drawn as the rows of its 7 x 7 square.
constexpr std::array<std::string_view, 7> OpenCircle{
    "..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###..",
};
constexpr std::array<std::string_view, 7> FilledCircle{
    "..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###..",
};

// Row and column 3 are the middle of the picture, so it covers cx - 3 to cx + 3 and the same in y,
// with the first row at the smallest y. Each pixel is tested against the clip by itself, so a mark
// at the edge is cut off there instead of vanishing whole.
std::vector<Pixel> FromPicture(const std::array<std::string_view, 7>& rows, int cx, int cy,
                               PixelRect clip) {
    std::vector<Pixel> pixels;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const int x = cx + c - 3;
            const int y = cy + r - 3;
            if (rows[r][c] == '#' && clip.Contains(x, y))
                pixels.push_back({x, y});
        }
    }
    return pixels;
}

} // namespace

std::vector<Pixel> MarkPixels(std::uint8_t code, int cx, int cy, PixelRect clip) {
    switch (code) {
    case MarkCode::OpenCircle:
        return FromPicture(OpenCircle, cx, cy, clip);
    case MarkCode::FilledCircle:
        return FromPicture(FilledCircle, cx, cy, clip);
    default:
        return {};
    }
}
