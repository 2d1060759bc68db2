#include "ArrowShape.h"

#include "PixelLine.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond this the tip cannot be near the picture, and the head is left out.
constexpr long double Reach = 1 << 20;

long double Rounded(long double value) {
    return std::fabs(value) < Reach ? std::nearbyint(value) : value;
}

// The head's cells as offsets from the tip cell in layout pixels: the cell
// centres no farther back than `length` (its base left open, so a head nine
// long covers nine cells) and within the triangle's sides.
std::vector<Pixel> HeadCells(long double dx, long double dy, long double length) {
    const long double halfWidth =
        ArrowPixels::HeadWidth * length / (2.0L * ArrowPixels::HeadLength);
    const int reach = ArrowPixels::HeadLength;
    std::vector<Pixel> cells;
    for (int j = -reach; j <= reach; ++j) {
        for (int i = -reach; i <= reach; ++i) {
            const long double back = -(i * dx + j * dy);
            const long double across = std::fabs(i * -dy + j * dx);
            constexpr long double Slack = 1e-9L;
            if (back >= -Slack && back < length - Slack &&
                across <= halfWidth * back / length + Slack)
                cells.push_back({i, j});
        }
    }
    return cells;
}

} // namespace

ArrowPixels ArrowShape(long double tailX, long double tailY, long double tipX, long double tipY,
                       PixelRect clip, int scale, int shaftWidth) {
    ArrowPixels arrow;
    const long double x0 = Rounded(tailX);
    const long double y0 = Rounded(tailY);
    const long double x1 = Rounded(tipX);
    const long double y1 = Rounded(tipY);
    const long double length = std::hypot(x1 - x0, y1 - y0);
    if (!std::isfinite(length) || length == 0.0L)
        return arrow;
    const long double dx = (x1 - x0) / length;
    const long double dy = (y1 - y0) / length;
    arrow.directionX = dx;
    arrow.directionY = dy;

    // The head in layout pixels, shrunk when the whole arrow is shorter.
    const long double headLength = std::min<long double>(ArrowPixels::HeadLength, length / scale);
    const long double neck = std::max(0.0L, length - ArrowPixels::HeadLength * scale);
    if (neck > 0.0L) {
        const int before = (shaftWidth - 1) / 2 * scale;
        const int after = shaftWidth * scale - 1 - before;
        const PixelRect reach{clip.left - after, clip.top - after, clip.right + before,
                              clip.bottom + before};
        arrow.shaft = LinePixels(x0, y0, x0 + dx * neck, y0 + dy * neck, reach);
    }
    if (std::fabs(x1) >= Reach || std::fabs(y1) >= Reach)
        return arrow;
    const Pixel tip{static_cast<int>(x1), static_cast<int>(y1)};
    arrow.tip = tip;
    for (const Pixel& cell : HeadCells(dx, dy, headLength)) {
        const Pixel at{tip.x + cell.x * scale, tip.y + cell.y * scale};
        if (at.x + scale - 1 >= clip.left && at.x <= clip.right && at.y + scale - 1 >= clip.top &&
            at.y <= clip.bottom)
            arrow.head.push_back(at);
    }
    return arrow;
}
