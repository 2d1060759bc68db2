#include "PixelLine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// How far beyond the clip a line's ends may lie before they are cut back. Far
// enough that the cut cannot shift a visible pixel by more than rounding does.
constexpr long double Guard = 4096.0L;

struct Segment {
    long double x0, y0, x1, y1;
};

// Beyond this many pixels from the clip, extended precision can no longer
// place a slanted line's crossing with the guard box to within a pixel.
constexpr long double Precise = 1e16L;

enum Outside : unsigned { Inside = 0, Left = 1, Right = 2, Above = 4, Below = 8 };

unsigned Where(long double x, long double y, long double left, long double top, long double right,
               long double bottom) {
    unsigned code = Inside;
    if (x < left)
        code |= Left;
    else if (x > right)
        code |= Right;
    if (y < top)
        code |= Above;
    else if (y > bottom)
        code |= Below;
    return code;
}

// Cuts the segment to the box, moving each outside end onto the edge it
// crosses. Crossings are worked out from the end nearer the box, so a line
// with one end in view keeps its place however far its other end lies, and an
// axis-parallel line keeps its other coordinate exactly. A slanted line with
// both ends astronomically far cannot be placed to a pixel and is dropped.
// False when nothing is left.
bool ClipToBox(Segment& s, long double left, long double top, long double right,
               long double bottom) {
    const long double dx = s.x1 - s.x0;
    const long double dy = s.y1 - s.y0;
    const bool slanted = dx != 0.0L && dy != 0.0L;
    const auto far = [](long double x, long double y) {
        return std::fabs(x) > Precise || std::fabs(y) > Precise;
    };
    if (slanted && far(s.x0, s.y0) && far(s.x1, s.y1))
        return false;
    const bool fromFirst = std::fabs(s.x0) + std::fabs(s.y0) <= std::fabs(s.x1) + std::fabs(s.y1);
    const long double refX = fromFirst ? s.x0 : s.x1;
    const long double refY = fromFirst ? s.y0 : s.y1;

    unsigned a = Where(s.x0, s.y0, left, top, right, bottom);
    unsigned b = Where(s.x1, s.y1, left, top, right, bottom);
    for (int round = 0; round < 8 && (a | b) != Inside; ++round) {
        if ((a & b) != Inside)
            return false; // both ends beyond the same edge
        const bool first = a != Inside;
        long double& x = first ? s.x0 : s.x1;
        long double& y = first ? s.y0 : s.y1;
        const unsigned code = first ? a : b;
        if (code & (Left | Right)) {
            const long double edge = (code & Left) ? left : right;
            y = refY + (edge - refX) * dy / dx;
            x = edge;
        } else {
            const long double edge = (code & Above) ? top : bottom;
            x = refX + (edge - refY) * dx / dy;
            y = edge;
        }
        (first ? a : b) = Where(x, y, left, top, right, bottom);
    }
    return (a | b) == Inside;
}

// i * delta / steps rounded to nearest, halves away from zero, for i
// counting up one at a time from `first` (|delta| <= steps, steps > 0): one
// division to start, then only additions.
class RoundedSteps {
public:
    RoundedSteps(std::int64_t delta, std::int64_t steps, std::int64_t first)
        : sign_(delta < 0 ? -1 : 1), add_(2 * (delta < 0 ? -delta : delta)), period_(2 * steps) {
        const std::int64_t start = first * add_ + steps;
        whole_ = start / period_;
        rest_ = start % period_;
    }
    std::int64_t Value() const { return sign_ * whole_; }
    void Next() {
        rest_ += add_;
        if (rest_ >= period_) {
            rest_ -= period_;
            ++whole_;
        }
    }

private:
    std::int64_t sign_, add_, period_, whole_, rest_;
};

std::span<const int> PenPattern(TPenStyle style) {
    static constexpr std::array<int, 2> dash{6, 2};
    static constexpr std::array<int, 2> dot{1, 1};
    static constexpr std::array<int, 4> dashDot{6, 2, 1, 2};
    static constexpr std::array<int, 6> dashDotDot{6, 2, 1, 2, 1, 2};
    switch (style) {
    case psDash:
        return dash;
    case psDot:
        return dot;
    case psDashDot:
        return dashDot;
    case psDashDotDot:
        return dashDotDot;
    default:
        return {};
    }
}

// Whether the pen style paints the pixel at `step` pixels from a line's start.
bool PenPaints(TPenStyle style, long long step) {
    if (style == psSolid)
        return true;
    if (style == psClear)
        return false;
    const std::span<const int> pattern = PenPattern(style);
    int period = 0;
    for (int run : pattern)
        period += run;
    long long position = step % period;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (position < pattern[i])
            return i % 2 == 0; // even runs are dashes, odd runs gaps
        position -= pattern[i];
    }
    return false;
}

} // namespace

std::vector<Pixel> LinePixels(long double x0, long double y0, long double x1, long double y1,
                              PixelRect clip, TPenStyle style, int unit) {
    std::vector<Pixel> pixels;
    if (style == psClear || clip.right < clip.left || clip.bottom < clip.top)
        return pixels;
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1))
        return pixels;
    if (std::isinf(x0) || std::isinf(y0) || std::isinf(x1) || std::isinf(y1))
        return pixels; // no defined direction: nothing of it can be drawn sensibly

    Segment s{x0, y0, x1, y1};
    if (!ClipToBox(s, clip.left - Guard, clip.top - Guard, clip.right + Guard, clip.bottom + Guard))
        return pixels;

    // Everything is within the guard box now, so these are small integers.
    const auto ax = static_cast<std::int64_t>(RoundHalfEven(s.x0));
    const auto ay = static_cast<std::int64_t>(RoundHalfEven(s.y0));
    const auto bx = static_cast<std::int64_t>(RoundHalfEven(s.x1));
    const auto by = static_cast<std::int64_t>(RoundHalfEven(s.y1));
    const std::int64_t dx = bx - ax;
    const std::int64_t dy = by - ay;
    const std::int64_t steps = std::max(std::abs(dx), std::abs(dy));

    if (steps == 0) {
        if (clip.Contains(static_cast<int>(ax), static_cast<int>(ay)))
            pixels.push_back({static_cast<int>(ax), static_cast<int>(ay)});
        return pixels;
    }

    // Walk only the steps whose major coordinate is inside the clip.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t start = xMajor ? ax : ay;
    const std::int64_t sign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t lowEdge = xMajor ? clip.left : clip.top;
    const std::int64_t highEdge = xMajor ? clip.right : clip.bottom;
    std::int64_t first = sign > 0 ? lowEdge - start : start - highEdge;
    std::int64_t last = sign > 0 ? highEdge - start : start - lowEdge;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, steps);

    if (last >= first)
        pixels.reserve(static_cast<std::size_t>(last - first + 1));
    RoundedSteps across(dx, steps, first);
    RoundedSteps down(dy, steps, first);
    for (std::int64_t i = first; i <= last; ++i, across.Next(), down.Next()) {
        const int x = static_cast<int>(ax + across.Value());
        const int y = static_cast<int>(ay + down.Value());
        if (clip.Contains(x, y) && PenPaints(style, i / std::max(unit, 1)))
            pixels.push_back({x, y});
    }
    return pixels;
}
