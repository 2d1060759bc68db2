#include "RangeGrowth.h"

#include "ScaleTicks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RangeGrowth {

namespace {

// The largest double holds every other: a bound past it would be infinite,
// and a chart cannot map what lies between its bounds then.
constexpr double Largest = std::numeric_limits<double>::max();

double Finite(double bound) {
    return std::clamp(bound, -Largest, Largest);
}

} // namespace

double DoubledToHold(double hi, double value) {
    if (!std::isfinite(value) || !(hi > 0.0) || !std::isfinite(hi))
        return hi;
    while (hi < value && hi <= Largest / 2)
        hi *= 2.0;
    return hi < value ? Largest : hi;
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
        span.lo = Finite((std::floor(min / step) - 1.0) * step);
    if (higher)
        span.hi = Finite((std::ceil(max / step) + 1.0) * step);
    return span;
}

} // namespace RangeGrowth
