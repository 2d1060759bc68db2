#pragma once

#include <string>
#include <vector>

// The ticks of a linear scale from `lo` to `hi`. Numbered ticks sit at every
// multiple of the step, the largest 1, 2 or 5 times a power of ten that is no
// more than a third of the span; short ticks every quarter of a 2 x 10^n step
// and every fifth of the others. A span that is not a positive finite number,
// or bounds too far from zero for the step to tell multiples apart, give no
// ticks at all.
//
// With a common factor, numbers of a thousand and more are written as
// multiples of a power of ten whose exponent is a multiple of three, so that
// no number has more than three digits before its point: 12000 is "12.0"
// with the factor "×10³" written once, beside the axis's name.
struct ScaleTicks {
    double step = 0.0;
    int decimals = 1; // one decimal, more only where the step needs them
    int exponent = 0; // of the common factor; 0 for none
    std::vector<double> numbered;
    std::vector<double> minor;

    static ScaleTicks Linear(double lo, double hi, bool shortTicks, bool commonFactor = false);

    // A tick's number: "." as separator whatever the locale, and 0.0 for a
    // value that is zero up to rounding; divided by the common factor.
    std::string Label(double value) const;
    // The common factor as written beside the axis's name, "×10³" in UTF-8;
    // empty for none.
    std::string Factor() const;
};
