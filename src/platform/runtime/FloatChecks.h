#pragma once

// The run-time library: floating-point arithmetic with the errors a handler
// may raise, and those error classes. It needs Qt Core's strings and nothing
// of a window system, so any part of the program may use it.

#include "Exceptions.h"

#include <cmath>
#include <limits>

// Arithmetic with the run-time library's error rules: intermediates in
// extended precision, and a fault raised where the hardware would trap with
// invalid operations, division by zero and overflow unmasked.
namespace FloatChecks {

// Stores an extended result into a double: NaN is an invalid operation, and
// a magnitude that rounds beyond the largest double (from half a unit in its
// last place above it on) an overflow.
inline double Store(long double value) {
    if (std::isnan(value))
        throw EInvalidOp();
    const long double largest = std::numeric_limits<double>::max();
    const long double overflowFrom = largest + std::ldexp(1.0L, 970);
    if (std::fabs(value) >= overflowFrom)
        throw EOverflow();
    return static_cast<double>(value);
}

// a / b, raising for a zero divisor: 0 / 0 is invalid, anything else / 0 a
// division by zero.
inline long double Divide(long double a, long double b) {
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return a / b;
}

} // namespace FloatChecks
