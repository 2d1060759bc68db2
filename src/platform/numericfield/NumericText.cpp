#include "NumericText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsDigit(QChar c) {
    // Only ASCII digits pass, unlike QChar::isDigit, which also takes those of other scripts; the
    // subtraction of '0' and the casts to char below depend on this.
    return c >= u'0' && c <= u'9';
}

int DigitValue(QChar c, int base) {
    int value = -1;
    if (IsDigit(c))
        value = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c.unicode() - u'A' + 10;
    // A digit too large for the base counts as no digit: "8" in base 8 gives -1.
    return value >= 0 && value < base ? value : -1;
}

// What the read-out looks at: the first "," taken as ".", a trailing "."
// completed with a 0, leading blanks gone.
QString Normalised(QString text, TDecPlaceSep separator) {
    // A "." is read under every setting; the setting only decides whether a comma is too. A second
    // comma stays and makes the text unreadable.
    if (separator != dsDot) {
        const qsizetype comma = text.indexOf(u',');
        if (comma >= 0)
            text[comma] = u'.';
    }
    // "5," has become "5." by now and ends as "5.0"; a lone "." becomes ".0" and reads as 0.
    if (text.endsWith(u'.'))
        text += u'0';
    qsizetype blanks = 0;
    while (blanks < text.size() && (text[blanks] == u' ' || text[blanks] == u'\t'))
        ++blanks;
    return text.mid(blanks);
}

// An integer in base 16, 8 or 2. Beyond 64 bits the value simply keeps
// growing as a double (and ends as infinity, which no range admits).
std::optional<double> ParsePrefixed(QStringView digits, int base) {
    if (digits.isEmpty())
        return std::nullopt;
    double value = 0.0;
    for (QChar c : digits) {
        const int d = DigitValue(c, base);
        if (d < 0)
            return std::nullopt;
        // For "FF" in base 16 the value goes from 15 to 15 * 16 + 15 = 255.
        value = value * base + d;
    }
    return value;
}

// Decimal digits with at most one ".", then (free format only) an exponent.
std::optional<double> ParseDecimal(QStringView body, bool negative, bool exponentAllowed) {
    // The text is rebuilt in the form std::from_chars takes: plain ASCII, "." as the point
    // whatever the locale, and no leading "+", which it would reject.
    std::string ascii = negative ? "-" : "";
    qsizetype i = 0;
    int mantissaDigits = 0;
    bool point = false;
    long long leadingZeros = 0; // zeros before the first significant digit, counted from the point
    long long integerDigits = 0;
    bool significant = false;
    for (; i < body.size(); ++i) {
        const QChar c = body[i];
        if (IsDigit(c)) {
            ++mantissaDigits;
            if (c != u'0')
                significant = true;
            if (!point && significant)
                ++integerDigits;
            if (point && !significant)
                ++leadingZeros;
            ascii += static_cast<char>(c.unicode());
        } else if (c == u'.' && !point) {
            point = true;
            ascii += '.';
        } else {
            break;
        }
    }
    // At least one digit is needed on either side of the point, so a second sign, as in "--5",
    // ends here.
    if (mantissaDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < body.size() && exponentAllowed && (body[i] == u'e' || body[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == u'+' || body[i] == u'-'))
            negativeExponent = body[i++] == u'-';
        std::string exponentDigits;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            // The cap keeps a very long exponent from overflowing; the magnitude test below needs
            // only its rough size. The digits themselves go to from_chars uncut.
            exponent = std::min(exponent * 10 + (body[i].unicode() - u'0'), 1000000000LL);
            exponentDigits += static_cast<char>(body[i].unicode());
        }
        if (negativeExponent)
            exponent = -exponent;
        if (!exponentDigits.empty()) // "5e", "5e+" and "5e-" read as 5
            ascii += (negativeExponent ? "e-" : "e") + exponentDigits;
    }
    // Anything left over makes the whole text unreadable, including an "e" when exponents are not
    // allowed.
    if (i != body.size())
        return std::nullopt;

    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (end != ascii.data() + ascii.size())
        return std::nullopt;
    // from_chars reports too large and too small alike and leaves value unset, so the two are told
    // apart here.
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles: decide by the first significant digit's place.
        const double sign = negative ? -1.0 : 1.0;
        if (!significant)
            return sign * 0.0;
        // "1e400" has one integer digit, giving 1 + 400 = 401 and so infinity; "0.001e-400" has
        // two zeros after the point, giving -400 - 2 = -402 and so zero.
        const long long magnitude =
            integerDigits > 0 ? integerDigits + exponent : exponent - leadingZeros;
        return magnitude > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
    }
    if (error != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

namespace NumericText {

std::optional<double> Parse(const QString& text, const NumericFormat& format) {
    const QString normal = Normalised(text, format.decPlaceSep);
    if (normal.isEmpty())
        return 0.0;
    QStringView body(normal);
    bool negative = false;
    if (body.front() == u'+' || body.front() == u'-') {
        negative = body.front() == u'-';
        body = body.mid(1);
    }
    // The free field takes a number as it is typed: a sign or a base's
    // prefix alone is a number begun, read as nothing yet. Refused, a
    // negative number could only arrive whole.
    const bool free = format.inputFormat == itDynamic;
    if (body.isEmpty())
        return free ? std::optional(0.0) : std::nullopt;
    if (free) {
        const QChar prefix = body.front();
        const int base = prefix == u'$' ? 16 : prefix == u'&' ? 8 : prefix == u'%' ? 2 : 0;
        if (base != 0) {
            if (body.size() == 1)
                return 0.0;
            const auto value = ParsePrefixed(body.mid(1), base);
            if (!value)
                return std::nullopt;
            return negative ? -*value : *value;
        }
    }
    return ParseDecimal(body, negative, format.inputFormat == itDynamic);
}

double Value(const QString& text, const NumericFormat& format) {
    const auto value = Parse(text, format);
    // This 0 is not clamped, whereas the 0 of an empty text is: with a range of 5 to 10, "" gives
    // 5 and "abc" gives 0.
    if (!value)
        return 0.0;
    // std::clamp requires rangeLow not to exceed rangeHigh.
    return std::clamp(*value, format.rangeLow, format.rangeHigh);
}

QString Fixed(double value, int decimals) {
    // A sign, 309 digits before the point at most, the point and the decimals.
    std::string buffer(static_cast<std::size_t>(std::max(decimals, 0)) + 320, '\0');
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

CheckResult Check(const QString& candidate, const QString& lastValid, const NumericFormat& format) {
    QString text = candidate;
    bool refused = false;
    if (format.inputFormat == itFixPoint) {
        // Fixed-point text must hold exactly one "."; deleting it or typing a second brings back
        // the last valid text, which still runs through the steps below but is reported as
        // refused.
        if (text.count(u'.') != 1) {
            text = lastValid;
            refused = true;
        }
        const qsizetype point = text.indexOf(u'.');
        // Extra decimals are cut before parsing, not rounded: with 2 places "1.239" becomes
        // "1.23".
        if (point >= 0 && text.size() - point - 1 > format.fixPointDecPlaces)
            text.truncate(point + 1 + format.fixPointDecPlaces);
    }
    const auto value = Parse(text, format);
    // An infinite value such as that of "1e999" fails here against any finite limit.
    if (!value || !(*value >= format.rangeLow && *value <= format.rangeHigh))
        return {lastValid, false};
    // Rewriting from the value fills up the decimals, so "1.5" shows as "1.50" with 2 places; in
    // the free format the text stays as typed.
    if (format.inputFormat == itFixPoint)
        text = Fixed(*value, format.fixPointDecPlaces);
    return {text, !refused};
}

} // namespace NumericText
