#pragma once

// How a chart's ranges grow to hold what a running program adds to it: in
// steps a reader can follow, and never back while the program runs.
namespace RangeGrowth {

struct Span {
    double lo = 0.0;
    double hi = 0.0;
    bool operator==(const Span&) const = default;
};

// The end `hi` (positive) doubled until it holds `value`, the largest double
// where doubling would pass it; as it was for a value it holds already, or
// one that is not a finite number.
double DoubledToHold(double hi, double value);

// The span grown to hold [min, max]: a bound that must move goes to the
// numbered tick beyond the extreme and one tick further, the ticks being
// those the scale shows for the span that holds both, or to the largest
// double where that lies beyond it. A bound that holds stays, and so does the
// span for bounds that are not finite numbers.
Span GrownInTicks(Span span, double min, double max);

} // namespace RangeGrowth
