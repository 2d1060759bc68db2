/*
 * Widens ranges without keeping any state: one end by doubling, or both bounds by whole ticks of a
 * span that already includes the new extremes.
 */
#include "RangeGrowth.h"

#include "ScaleTicks.h"

#include <algorithm>
#include <cmath>

namespace RangeGrowth {

double DoubledToHold(double hi, double value) {
    if (!std::isfinite(value) || !(hi > 0.0) || !std::isfinite(hi))
        return hi;
    while (hi < value && std::isfinite(hi))
        hi *= 2.0;
    return hi;
}

Span GrownInTicks(Span span, double min, double max) {
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        return span;
    const bool lower = min < span.lo;
    const bool higher = max > span.hi;
    if (!lower && !higher)
        return span;
    const double step =
        ScaleTicks::Linear(std::min(span.lo, min), std::max(span.hi, max), false).step;
    if (!(step > 0.0) || !std::isfinite(step))
        return span;
    if (lower)
        span.lo = (std::floor(min / step) - 1.0) * step;
    // From 0 to 10 with max 12, the step over 0 to 12 is 2, giving (6 + 1) * 2 = 14.
    if (higher)
        span.hi = (std::ceil(max / step) + 1.0) * step;
    return span;
}

} // namespace RangeGrowth
