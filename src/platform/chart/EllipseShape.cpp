#include "EllipseShape.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the width of the ellipse with half-axes rx and ry at dy from its
// centre; none beyond its top and bottom.
double HalfWidthAt(double rx, double ry, double dy) {
    if (rx <= 0 || ry <= 0 || std::fabs(dy) > ry)
        return -1;
    const double across = dy / ry;
    return rx * std::sqrt(1 - across * across);
}

// The pixels of row `y` whose centres lie from `from` to `to`, within the clip.
void AddSpan(double from, double to, int y, PixelRect clip, std::vector<PixelSpan>& spans) {
    const auto first = static_cast<int>(std::max<double>(std::ceil(from), clip.left));
    const auto last = static_cast<int>(std::min<double>(std::floor(to), clip.right));
    if (first <= last)
        spans.push_back({y, first, last});
}

} // namespace

std::vector<PixelSpan> EllipseSpans(long double left, long double top, long double right,
                                    long double bottom, int width, PixelRect clip) {
    std::vector<PixelSpan> spans;
    for (const long double v : {left, top, right, bottom})
        if (!std::isfinite(v))
            return spans;
    // Within a billion pixels every place is a double to far less than a pixel.
    const auto cx = static_cast<double>((left + right) / 2);
    const auto cy = static_cast<double>((top + bottom) / 2);
    const auto rx = static_cast<double>(std::fabs(right - left) / 2);
    const auto ry = static_cast<double>(std::fabs(bottom - top) / 2);
    const double half = std::max(width, 1) / 2.0;
    // Between an ellipse half a width outside the outline and one half a
    // width inside it.
    const double outerX = rx + half, outerY = ry + half;
    const double innerX = rx - half, innerY = ry - half;
    // Wholly beside the clip, no row has a pixel in it: a catcher's ring
    // spends most of its turn out of view.
    if (cx + outerX < clip.left || cx - outerX > clip.right)
        return spans;
    const auto firstRow = static_cast<int>(std::max<double>(std::ceil(cy - outerY), clip.top));
    const auto lastRow = static_cast<int>(std::min<double>(std::floor(cy + outerY), clip.bottom));
    if (firstRow <= lastRow)
        spans.reserve(2 * static_cast<std::size_t>(lastRow - firstRow + 1));
    for (int y = firstRow; y <= lastRow; ++y) {
        const double dy = y - cy;
        const double outer = HalfWidthAt(outerX, outerY, dy);
        const double inner = HalfWidthAt(innerX, innerY, dy);
        if (outer < 0)
            continue;
        // Near the inner ellipse's top and bottom the two spans meet.
        if (inner < 0 || std::floor(cx - inner) + 1 >= std::ceil(cx + inner)) {
            AddSpan(cx - outer, cx + outer, y, clip, spans);
        } else {
            AddSpan(cx - outer, cx - inner, y, clip, spans);
            AddSpan(cx + inner, cx + outer, y, clip, spans);
        }
    }
    return spans;
}
