// The field's read-out on arbitrary bytes, in both input formats: it must
// always answer, with a value in range or none.

#include "NumericText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A plain decimal both formats read: a sign, up to 30 digits, and a point
// with up to 30 more. Such a text has a value the C library can tell us.
bool PlainDecimal(const std::string& s) {
    std::size_t i = s.empty() || (s[0] != '+' && s[0] != '-') ? 0 : 1;
    std::size_t whole = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && whole < 31)
        ++i, ++whole;
    if (whole == 0 || whole > 30)
        return false;
    if (i == s.size())
        return true;
    if (s[i++] != '.')
        return false;
    std::size_t fraction = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++fraction;
    return i == s.size() && fraction <= 30;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (TInputFormat format : {itFixPoint, itDynamic}) {
        const NumericFormat f{format, 2, dsBoth, -1.7e308, 1.7e308};
        const auto parsed = NumericText::Parse(text, f);
        if (parsed && std::isnan(*parsed))
            std::abort();
        const double value = NumericText::Value(text, f);
        if (!(value >= f.rangeLow && value <= f.rangeHigh))
            std::abort();
        if (!parsed && value != 0.0)
            std::abort();
        const std::string ascii = text.toStdString();
        if (PlainDecimal(ascii) && !(parsed && *parsed == std::strtod(ascii.c_str(), nullptr)))
            std::abort();
    }
    return 0;
}
