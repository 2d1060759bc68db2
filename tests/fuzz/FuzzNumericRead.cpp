// The field's read-out on arbitrary bytes, in both input formats: it must
// always answer, with a value in range or none.

#include "NumericText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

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
    }
    return 0;
}
