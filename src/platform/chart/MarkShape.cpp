/*
 * Turns a mark's code into the cells to paint, by scanning a 7 x 7 picture row by row and scaling
 * each painted cell's offset from the middle.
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

std::vector<Pixel> FromPicture(const std::array<std::string_view, 7>& rows, int cx, int cy,
                               int scale) {
    std::vector<Pixel> cells;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            // Row 3, column 3 is the middle and lands on (cx, cy) itself. With scale 2 around (10,
            // 10), the cell at row 0, column 2 gives (8, 4).
            if (rows[r][c] == '#')
                cells.push_back({cx + (c - 3) * scale, cy + (r - 3) * scale});
        }
    }
    return cells;
}

} // namespace

std::vector<Pixel> MarkPixels(std::uint8_t code, int cx, int cy, int scale) {
    switch (code) {
    case MarkCode::OpenCircle:
        return FromPicture(OpenCircle, cx, cy, scale);
    case MarkCode::FilledCircle:
        return FromPicture(FilledCircle, cx, cy, scale);
    default:
        return {};
    }
}
