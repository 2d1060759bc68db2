#pragma once

#include <QString>

#include <optional>

// The numeric field's reading and checking of its text, kept apart from the
// widget so that it can be tested and fuzzed on plain strings.

enum TInputFormat { itFixPoint, itDynamic };
enum TDecPlaceSep { dsDot, dsComma, dsBoth };

struct NumericFormat {
    TInputFormat inputFormat = itDynamic;
    int fixPointDecPlaces = 2;
    TDecPlaceSep decPlaceSep = dsBoth;
    double rangeLow = -1.7e308;
    double rangeHigh = 1.7e308;
};

namespace NumericText {

// The text's value, unclamped (so possibly infinite), or none when the text
// does not read as a whole in the format. An empty text reads as 0, and so,
// in the free format, does a number only begun: a sign, a base's prefix or
// both ("-", "$", "-$").
std::optional<double> Parse(const QString& text, const NumericFormat& format);

// The field's read-out: the parsed value clamped to the field's range, or 0
// when the text is unreadable.
double Value(const QString& text, const NumericFormat& format);

// `value` in fixed notation with `decimals` decimals, "." as separator and "-"
// before a negative value (negative zero included).
QString Fixed(double value, int decimals);

struct CheckResult {
    QString text;  // what the field shows after the check
    bool accepted; // false when the change was refused and the last valid text restored
};

// The check run on every change of a field's text.
CheckResult Check(const QString& candidate, const QString& lastValid, const NumericFormat& format);

} // namespace NumericText
