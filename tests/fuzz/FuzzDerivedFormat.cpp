// The derived-parameter text for any extended value: it must read back as
// the value rounded to 7 significant digits (in fixed form, also to 5 decimals).

#include "DerivedValueText.h"
#include "NumericText.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    long double value = 0;
    if (size < 10)
        return 0;
    std::memcpy(&value, data, 10);
    const QString text = DerivedFieldText(value, QStringLiteral(","));
    if (std::isnan(value) || std::isinf(value)) {
        if (text != QStringLiteral("NAN") && !text.endsWith(QStringLiteral("INF")))
            std::abort();
        return 0;
    }
    const long double magnitude = std::fabs(value);
    if (magnitude > DBL_MAX / 2 || (magnitude != 0 && magnitude < 1e-300L))
        return 0; // the text reads back only within the doubles
    const NumericFormat free{itDynamic, 2, dsBoth, -1.7e308, 1.7e308};
    const auto back = NumericText::Parse(text, free);
    if (!back)
        std::abort();
    // The value rounded to 7 significant digits, by the C library.
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.6Le", value);
    const long double seven = std::strtold(digits, nullptr);
    const long double error = std::fabs(static_cast<long double>(*back) - seven);
    // Exponent form keeps all 7 digits; fixed form rounds them to 5 decimals.
    const bool exponentForm = text.contains(u'E');
    const long double allowed = (exponentForm ? 0.0L : 5e-6L) + std::fabs(seven) * 1e-15L;
    if (error > allowed)
        std::abort();
    return 0;
}
