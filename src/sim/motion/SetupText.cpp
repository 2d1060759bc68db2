#include "SetupText.h"

#include "NumericText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

enum Key {
    KeyX0,
    KeyY0,
    KeyVx,
    KeyVy,
    KeyOmega,
    KeyObserver,
    KeyCentred,
    KeyMovingPoint,
    KeyTarget,
    KeyRadius,
    KeyCount
};

struct KeyInfo {
    QStringView name;  // as Format writes it and messages name it
    QStringView other; // another spelling Parse accepts, or empty
};

constexpr std::array<KeyInfo, KeyCount> Keys{{
    {u"Xo", u"X0"},
    {u"Yo", u"Y0"},
    {u"Vx", {}},
    {u"Vy", {}},
    {u"ω", u"w"},
    {u"obserwator", {}},
    {u"środek", u"srodek"},
    {u"punkt", {}},
    {u"cel", {}},
    {u"promień", u"promien"},
}};

// Each number is read as the window's field for it reads a typed text: the
// start point's y takes exponents and $hex, &octal, %binary; the others are
// fixed-point fields that take none of them.
constexpr double Limit = 1.7e308;
constexpr std::array<NumericFormat, 5> NumberFormats{{
    {itFixPoint, 2, dsBoth, -Limit, Limit},
    {itDynamic, 2, dsBoth, -Limit, Limit},
    {itFixPoint, 2, dsBoth, -Limit, Limit},
    {itFixPoint, 2, dsBoth, -Limit, Limit},
    {itFixPoint, 3, dsBoth, -Limit, Limit},
}};

constexpr QStringView Yes = u"tak";
constexpr QStringView No = u"nie";
constexpr QStringView Inertial = u"Oxy";
constexpr QStringView Rotating = u"O'x'y'";
constexpr QStringView NoTarget = u"brak";
constexpr QStringView StartTarget = u"start";
constexpr QStringView OppositeTarget = u"naprzeciwko";
// A point of the target as the start point's y reads it: exponents too.
constexpr NumericFormat PointFormat{itDynamic, 2, dsBoth, -Limit, Limit};

constexpr qsizetype QuotedLength = 40;

// Whether a line gives the number whole. A field reads "-", "$", "." and
// "5e-" as the typing goes on; in a line they are slips, a sign or a digit
// lost, and "1.5e-" cut from "1.5e-3" would read a thousand times too large.
bool Whole(QStringView value) {
    value = value.trimmed();
    if (value.startsWith(u'+') || value.startsWith(u'-'))
        value = value.mid(1);
    // A base's digits are the prefixed reading's own to check.
    if (value.startsWith(u'$') || value.startsWith(u'&') || value.startsWith(u'%'))
        return value.size() > 1;
    const bool digit =
        std::any_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const QStringView end = value.right(2);
    const bool exponentLeft = value.endsWith(u'e', Qt::CaseInsensitive) ||
                              end.compare(u"e+", Qt::CaseInsensitive) == 0 ||
                              end.compare(u"e-", Qt::CaseInsensitive) == 0;
    return digit && !exponentLeft;
}

// The text without the marks some editors and web pages put in unseen: a
// byte-order mark before the first key, zero-width spaces and joiners.
QString WithoutInvisibles(QString text) {
    text.removeIf([](QChar c) {
        const char16_t code = c.unicode();
        return code == 0xFEFF || (code >= 0x200B && code <= 0x200D) || code == 0x2060;
    });
    return text;
}

// The number a line gives, read as its field reads it; none unless whole.
std::optional<double> NumberIn(QStringView value, const NumericFormat& format) {
    return Whole(value) ? NumericText::Parse(value.toString(), format) : std::nullopt;
}

std::optional<Key> FindKey(QStringView key) {
    for (int k = 0; k < KeyCount; ++k) {
        const KeyInfo& info = Keys[static_cast<std::size_t>(k)];
        if (key.compare(info.name, Qt::CaseInsensitive) == 0 ||
            (!info.other.isEmpty() && key.compare(info.other, Qt::CaseInsensitive) == 0))
            return static_cast<Key>(k);
    }
    return std::nullopt;
}

// A piece of the pasted text between Polish quotes, cut to its first 40
// characters (never inside a surrogate pair) and with anything a message box
// cannot show, such as control characters, as a replacement mark.
QString Quote(QStringView text) {
    QString quoted = QStringLiteral("„");
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair =
            i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        if (i + width > QuotedLength)
            break;
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::isPrint(code))
            quoted += text.mid(i, width);
        else
            quoted += QChar(QChar::ReplacementCharacter);
        i += width;
    }
    if (i < text.size())
        quoted += QStringLiteral("…");
    return quoted + QStringLiteral("”");
}

// The key as a message names it: a symbol as it is ("Vx"), a word quoted
// ("„cel”"), as Polish would want it declined after "wartości" otherwise.
QString KeyName(Key key) {
    const QString name = Keys[static_cast<std::size_t>(key)].name.toString();
    return key <= KeyOmega ? name : Quote(name);
}

QString Unreadable(Key key, QStringView value) {
    return QStringLiteral("Nie można odczytać wartości %1: %2.").arg(KeyName(key), Quote(value));
}

QString UnreadableChoice(Key key, QStringView value, QStringView first, QStringView second) {
    return QStringLiteral("Nie można odczytać wartości %1: %2 (możliwe: %3 albo %4).")
        .arg(KeyName(key), Quote(value), first.toString(), second.toString());
}

// The observer's name with the apostrophes a word processor puts in its place.
QString PlainApostrophes(QStringView value) {
    QString plain = value.toString();
    for (const char16_t apostrophe : {u'\u2019', u'\u2032', u'\u02BC', u'\u00B4', u'`'})
        plain.replace(QChar(apostrophe), QChar(u'\''));
    return plain;
}

QString AssignTarget(CatchTarget& target, QStringView value) {
    using Place = CatchTarget::Place;
    for (const auto& [name, place] :
         {std::pair{NoTarget, Place::None}, std::pair{StartTarget, Place::Start},
          std::pair{OppositeTarget, Place::Opposite}}) {
        if (value.compare(name, Qt::CaseInsensitive) == 0) {
            // A named place has no point of its own.
            target.place = place;
            target.picked = {};
            return {};
        }
    }
    // Two numbers apart, by blanks of any kind.
    const QStringList numbers = value.toString().simplified().split(u' ', Qt::SkipEmptyParts);
    std::optional<double> x, y;
    if (numbers.size() == 2) {
        x = NumberIn(numbers[0], PointFormat);
        y = NumberIn(numbers[1], PointFormat);
    }
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
        return QStringLiteral("Nie można odczytać wartości %1: %2 (możliwe: brak, start, "
                              "naprzeciwko albo dwie liczby: x' y').")
            .arg(KeyName(KeyTarget), Quote(value));
    target.place = Place::Picked;
    target.picked = {*x, *y};
    return {};
}

QString AssignRadius(CatchTarget& target, QStringView value) {
    const auto radius = NumberIn(value, PointFormat);
    for (const double allowed : CatchTarget::Radii) {
        if (!value.isEmpty() && radius == allowed) {
            target.radius = allowed;
            return {};
        }
    }
    return QStringLiteral("Nie można odczytać wartości %1: %2 (możliwe: 0.25, 0.5 albo 1).")
        .arg(KeyName(KeyRadius), Quote(value));
}

// Whether the key's field keeps `value` as it is: a fixed-point field keeps
// only its own decimals and would cut the rest off unseen.
bool FieldKeeps(Key key, double value) {
    const NumericFormat& format = NumberFormats[static_cast<std::size_t>(key)];
    if (format.inputFormat != itFixPoint)
        return true;
    // What the field shows once it has checked the text, read as it reads it.
    const NumericText::CheckResult kept =
        NumericText::Check(SetupText::FieldText(value, true), QString(), format);
    return kept.accepted && NumericText::Value(kept.text, format) == value;
}

QString TooManyDecimals(Key key, QStringView written) {
    return QStringLiteral("Wartość %1 ma za dużo miejsc po przecinku: %2 (pole przyjmuje "
                          "najwyżej %3).")
        .arg(KeyName(key), Quote(written))
        .arg(NumberFormats[static_cast<std::size_t>(key)].fixPointDecPlaces);
}

// Sets one value; the message when it does not read.
QString Assign(MotionSetup& setup, Key key, QStringView value, SetupText::Reading reading) {
    if (key <= KeyOmega) {
        const NumericFormat& format = NumberFormats[static_cast<std::size_t>(key)];
        // A field reads an empty text as 0, but in a line an empty value is
        // more likely a slip than a wish for zero.
        const auto number = NumberIn(value, format);
        if (!number)
            return Unreadable(key, value);
        if (!(*number >= format.rangeLow && *number <= format.rangeHigh))
            return QStringLiteral("Wartość %1 to liczba spoza zakresu: %2.")
                .arg(KeyName(key), Quote(value));
        // Told here, in the order the parts come, and quoted as written.
        if (reading == SetupText::Reading::ForFields && !FieldKeeps(key, *number))
            return TooManyDecimals(key, value);
        MotionParameters& m = setup.motion;
        double* const targets[] = {&m.x0, &m.y0, &m.vx, &m.vy, &m.omega};
        *targets[key] = *number;
        return {};
    }
    if (key == KeyObserver) {
        if (value.compare(Inertial, Qt::CaseInsensitive) == 0)
            setup.observer = Observer::Inertial;
        else if (QStringView(PlainApostrophes(value)).compare(Rotating, Qt::CaseInsensitive) == 0)
            setup.observer = Observer::Rotating;
        else
            return UnreadableChoice(key, value, Inertial, Rotating);
        return {};
    }
    if (key == KeyTarget)
        return AssignTarget(setup.target, value);
    if (key == KeyRadius)
        return AssignRadius(setup.target, value);
    bool& flag = key == KeyCentred ? setup.centred : setup.movingPoint;
    if (value.compare(Yes, Qt::CaseInsensitive) == 0)
        flag = true;
    else if (value.compare(No, Qt::CaseInsensitive) == 0)
        flag = false;
    else
        return UnreadableChoice(key, value, Yes, No);
    return {};
}

bool IsPartEnd(QChar c) {
    return c == u';' || c == u'\n' || c == u'\r';
}

} // namespace

namespace SetupText {

QString NumberText(double value, bool fixed) {
    // A double in fixed form needs at most 309 digits before the point, or
    // 17 significant digits after 323 zeros.
    char buffer[400];
    const auto written =
        fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

QString FieldText(double value, bool fixed) {
    QString text = NumberText(value, fixed);
    if (fixed && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

namespace {

QString TargetText(const CatchTarget& target) {
    using Place = CatchTarget::Place;
    if (!target.Chosen())
        return {};
    const QString place =
        target.place == Place::Start ? StartTarget.toString()
        : target.place == Place::Opposite
            ? OppositeTarget.toString()
            : NumberText(target.picked.x, false) + u' ' + NumberText(target.picked.y, false);
    return QStringLiteral("; cel=%1; promień=%2").arg(place, NumberText(target.radius, false));
}

} // namespace

QString Format(const MotionSetup& setup) {
    const auto number = [](double value, Key key) {
        return NumberText(value,
                          NumberFormats[static_cast<std::size_t>(key)].inputFormat == itFixPoint);
    };
    return QStringLiteral("Xo=%1; Yo=%2; Vx=%3; Vy=%4; ω=%5; obserwator=%6; środek=%7; punkt=%8")
               .arg(number(setup.motion.x0, KeyX0), number(setup.motion.y0, KeyY0),
                    number(setup.motion.vx, KeyVx), number(setup.motion.vy, KeyVy),
                    number(setup.motion.omega, KeyOmega),
                    (setup.observer == Observer::Rotating ? Rotating : Inertial).toString(),
                    (setup.centred ? Yes : No).toString(),
                    (setup.movingPoint ? Yes : No).toString()) +
           TargetText(setup.target);
}

SetupReading Parse(const QString& pasted, const MotionSetup& present, Reading reading) {
    MotionSetup setup = present;
    QString error;
    bool anyKey = false; // a known key anywhere makes the text a set-up, however wrong
    std::array<bool, KeyCount> seen{};
    const QString text = WithoutInvisibles(pasted);
    const QStringView all(text);
    for (qsizetype begin = 0; begin <= all.size() && !(anyKey && !error.isEmpty());) {
        qsizetype end = begin;
        while (end < all.size() && !IsPartEnd(all[end]))
            ++end;
        const QStringView part = all.mid(begin, end - begin).trimmed();
        begin = end + 1;
        if (part.isEmpty())
            continue;
        const qsizetype equals = part.indexOf(u'=');
        const auto key = equals < 0 ? std::nullopt : FindKey(part.left(equals).trimmed());
        anyKey |= key.has_value();
        if (!error.isEmpty())
            continue;
        if (equals < 0) {
            error = QStringLiteral("Nie można odczytać ustawienia: %1.").arg(Quote(part));
        } else if (!key) {
            error =
                QStringLiteral("Nieznane ustawienie %1.").arg(Quote(part.left(equals).trimmed()));
        } else if (seen[*key]) {
            error = QStringLiteral("Ustawienie %1 występuje więcej niż raz.").arg(KeyName(*key));
        } else {
            seen[*key] = true;
            error = Assign(setup, *key, part.mid(equals + 1).trimmed(), reading);
        }
    }
    if (!anyKey)
        return {present, QStringLiteral("Schowek nie zawiera ustawień Vantelo.")};
    if (!error.isEmpty())
        return {present, error};
    return {setup, {}};
}

} // namespace SetupText
