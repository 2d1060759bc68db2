// The derived-parameter text for any extended value: it must read back as
// the value rounded to 7 significant digits (in fixed form, also to 5 decimals),
// ties either way; and the text a field receives is the same value in fixed
// form, five decimals and no exponent, whatever its size.

#include "DerivedValueText.h"
#include "NumericText.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    long double value = 0;
    if (size < 10)
        return 0;
    std::memcpy(&value, data, 10);
    const QString text = FormatDerivedValue(value, QStringLiteral("."));
    const QString field = DerivedFieldText(value, QStringLiteral(","));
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
    // Rounded to 7 significant digits, the value moves by at most half a unit
    // of its 7th digit, whichever way ties go; fixed form then rounds to 5
    // decimals, which moves it by at most half of 0.00001 more.
    const long double unit7 = std::pow(10.0L, std::floor(std::log10(magnitude)) - 6);
    const bool exponentForm = text.contains(u'E');
    // Exponent form exactly when the rounded value has eight digits before
    // the point; fixed form with exactly five decimals.
    if (exponentForm != (magnitude >= 9999999.5L))
        std::abort();
    if (!exponentForm && text.size() - text.indexOf(u'.') - 1 != 5)
        std::abort();
    const long double allowed =
        unit7 / 2 * (1 + 1e-9L) + (exponentForm ? 0.0L : 5e-6L) + magnitude * 2e-16L;
    if (std::fabs(static_cast<long double>(*back) - value) > allowed)
        std::abort();
    const auto received = NumericText::Parse(field, free);
    if (field.contains(u'E') || field.size() - field.indexOf(u'.') - 1 != 5 || !received ||
        *received != *back)
        std::abort();
    return 0;
}
