#include "DerivedValueText.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int Precision = 7;
constexpr int Decimals = 5;

// A positive finite value as its leading decimal digits and the power of ten
// of the first: digits "1234568" with exponent 2 stand for 123.4568.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Enough digits to see where a value lies between two 7-digit neighbours:
// an extended value has at most 64 significant bits.
Decimal Expand(long double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.40Le", magnitude);
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    Decimal d;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero; a carry out of
// the first digit raises the exponent. `keep` may be 0 (the value rounds to
// one unit of the next place or to nothing) or negative (nothing).
Decimal RoundTo(const Decimal& d, int keep) {
    if (keep < 0)
        return {"", d.exponent};
    Decimal r{d.digits.substr(0, static_cast<std::size_t>(keep)), d.exponent};
    const bool up = static_cast<std::size_t>(keep) < d.digits.size() && d.digits[keep] >= '5';
    if (!up)
        return r;
    int i = keep - 1;
    while (i >= 0 && r.digits[i] == '9')
        r.digits[i--] = '0';
    if (i >= 0) {
        ++r.digits[i];
    } else {
        // Carried out of the first digit: "999" kept to three becomes "100"
        // one place higher; with no digit kept, the carry is the only one.
        r.digits.insert(r.digits.begin(), '1');
        ++r.exponent;
        if (keep > 0)
            r.digits.pop_back();
    }
    return r;
}

QString ExponentForm(const Decimal& rounded, bool negative, const QString& separator) {
    std::string rest = rounded.digits.substr(1);
    while (!rest.empty() && rest.back() == '0')
        rest.pop_back();
    QString text = negative ? QStringLiteral("-") : QString();
    text += QChar(rounded.digits[0]);
    if (!rest.empty())
        text += separator + QString::fromLatin1(rest.c_str());
    return text + QStringLiteral("E") + QString::number(rounded.exponent);
}

// `d` already holds the value rounded to 7 significant digits; written with 5
// decimals it is rounded once more where it has digits beyond the fifth.
QString FixedForm(const Decimal& d, bool negative, const QString& separator) {
    const int keep = std::min(Precision, d.exponent + 1 + Decimals);
    const Decimal r = RoundTo(d, keep);
    // Place the kept digits on a grid from 10^max(exponent,0) down to 10^-5.
    const int top = std::max(r.exponent, 0);
    std::string grid;
    bool nonZero = false;
    for (int place = top; place >= -Decimals; --place) {
        const int index = r.exponent - place;
        char digit = '0';
        if (index >= 0 && static_cast<std::size_t>(index) < r.digits.size())
            digit = r.digits[index];
        nonZero |= digit != '0';
        grid += digit;
        if (place == 0)
            grid += '.';
    }
    QString text = QString::fromLatin1(grid.c_str());
    text.replace(text.indexOf(u'.'), 1, separator);
    return (negative && nonZero ? QStringLiteral("-") : QString()) + text;
}

// "1.234568E7" as "12345680.00000", as the fixed form writes smaller values:
// the exponent form's digits with as many zeros after them as the exponent
// places beyond the mantissa's decimals, which it always does, the form
// beginning at eight digits before the point. Any other text stays as it is.
QString WrittenOut(const QString& text) {
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    const QString mantissa = text.left(e);
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : mantissa.size() - point - 1;
    const qsizetype zeros = text.mid(e + 1).toLongLong() - decimals;
    if (zeros < 0)
        return text;
    return QString(mantissa).remove(u'.') + QString(zeros, u'0') + QStringLiteral(".00000");
}

} // namespace

QString FormatDerivedValue(long double value, const QString& separator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const bool negative = std::signbit(value);
    if (value == 0.0L)
        return FixedForm({"0", 0}, false, separator);
    const Decimal d = Expand(std::fabs(value));
    const Decimal sevenDigits = RoundTo(d, Precision);
    if (sevenDigits.exponent >= Precision)
        return ExponentForm(sevenDigits, negative, separator);
    return FixedForm(sevenDigits, negative, separator);
}

QString DerivedFieldText(long double value, const QString& separator) {
    QString text = FormatDerivedValue(value, separator);
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at >= 0)
        text.replace(at, separator.size(), QStringLiteral("."));
    return WrittenOut(text);
}
