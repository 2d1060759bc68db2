#pragma once

#include <string>
#include <vector>

// The ticks of a linear scale from `lo` to `hi`. Numbered ticks sit at every
// multiple of the step, the largest 1, 2 or 5 times a power of ten that is no
// more than a third of the span; short ticks every quarter of a 2 x 10^n step
// and every fifth of the others. A span that is not a positive finite number,
// or bounds too far from zero for the step to tell multiples apart, give no
// ticks at all.
struct ScaleTicks {
    double step = 0.0;
    int decimals = 1; // one decimal, more only where the step needs them
    std::vector<double> numbered;
    std::vector<double> minor;

    static ScaleTicks Linear(double lo, double hi, bool shortTicks);

    // A tick's number: "." as separator whatever the locale, and 0.0 for a
    // value that is zero up to rounding.
    std::string Label(double value) const;
};
