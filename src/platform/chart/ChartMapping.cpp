/*
 * Turns data coordinates into pixel positions and back by linear interpolation between the range
 * ends and the area's borders. The constructor settles the area, the spans and whether they can be
 * used. ColumnF, RowF and their inverses divide without looking at valid_, so their callers ask
 * first; Column, Row and BoundsBeyond test it themselves.
 */
#include "ChartMapping.h"

#include <cmath>
#include <limits>

namespace {
// Equal or reversed range ends fail here, as do infinite ones and NaN.
bool UsableSpan(long double span) {
    return std::isfinite(span) && span > 0.0L;
}
} // namespace

ChartMapping::ChartMapping(int width, int height, ChartRims rims, ChartRanges ranges)
    : area_{rims.left, rims.top, width - rims.right, height - rims.bottom}, ranges_(ranges),
      spanX_(static_cast<long double>(ranges.hiX) - ranges.loX),
      spanY_(static_cast<long double>(ranges.hiY) - ranges.loY),
      valid_(UsableSpan(spanX_) && UsableSpan(spanY_) && area_.right >= area_.left &&
             area_.bottom >= area_.top) {}

// With a range of 0 to 10 and an area from column 35 to 435, x = 2.5 gives 35 + 2.5 * 400 / 10 =
// 135.
long double ChartMapping::ColumnF(double x) const {
    const long double w = area_.right - area_.left;
    return area_.left + (static_cast<long double>(x) - ranges_.loX) * w / spanX_;
}

// Rows count downwards, so loY lands on the bottom border and hiY on the top one.
long double ChartMapping::RowF(double y) const {
    const long double h = area_.bottom - area_.top;
    return area_.top + h - (static_cast<long double>(y) - ranges_.loY) * h / spanY_;
}

long double ChartMapping::XAtColumn(long double column) const {
    const long double w = area_.right - area_.left;
    return ranges_.loX + (column - area_.left) * spanX_ / w;
}

long double ChartMapping::YAtRow(long double row) const {
    const long double h = area_.bottom - area_.top;
    return ranges_.loY + (area_.top + h - row) * spanY_ / h;
}

DataBounds ChartMapping::BoundsBeyond(PixelRect pixels) const {
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    DataBounds bounds{None, None, None, None};
    if (!valid_)
        return bounds;
    // Two pixels out, kept only where the mapping puts them at least one
    // pixel out, which leaves room for the rounding on the way to a double.
    constexpr int Out = 2;
    // In an area one column wide XAtColumn divides by zero; ColumnF of the result is NaN, the
    // comparison fails and the side stays NaN.
    const auto kept = [](double bound, bool beyond) { return beyond ? bound : None; };
    const auto left = static_cast<double>(XAtColumn(pixels.left - Out));
    bounds.left = kept(left, ColumnF(left) <= pixels.left - 1);
    const auto right = static_cast<double>(XAtColumn(pixels.right + Out));
    bounds.right = kept(right, ColumnF(right) >= pixels.right + 1);
    const auto above = static_cast<double>(YAtRow(pixels.top - Out));
    bounds.above = kept(above, RowF(above) <= pixels.top - 1);
    const auto below = static_cast<double>(YAtRow(pixels.bottom + Out));
    bounds.below = kept(below, RowF(below) >= pixels.bottom + 1);
    return bounds;
}

std::optional<int> ChartMapping::Column(double x, int reach) const {
    if (!valid_)
        return std::nullopt;
    return RoundToPixel(ColumnF(x), area_.left - reach, area_.right + reach);
}

std::optional<int> ChartMapping::Row(double y, int reach) const {
    if (!valid_)
        return std::nullopt;
    return RoundToPixel(RowF(y), area_.top - reach, area_.bottom + reach);
}

std::optional<int> RoundToPixel(long double value, int low, int high) {
    // The comparison is false for NaN, so NaN never reaches the conversion.
    if (!(value >= low - 0.5L && value <= high + 0.5L))
        return std::nullopt;
    const long long whole = RoundHalfEven(value);
    // A half at the edge may round out of the range: 34.5 with low = 35 becomes 34 and is refused,
    // 35.5 with low = 36 becomes 36 and is kept.
    if (whole < low || whole > high)
        return std::nullopt;
    return static_cast<int>(whole);
}
