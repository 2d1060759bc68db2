/*
 * Checks the one-line text by which a set-up is copied and pasted. Format writes it, Parse reads
 * it over a present set-up that fills in whatever the line leaves out, and the reading carries
 * either the new set-up or an error. Same compares set-ups to the last bit, as a plain comparison
 * takes -0 for 0. The later tests cover the refusals, where the present set-up must come back
 * whole, the optional target, and the stricter reading for fields with limited decimals.
 */
#include "SetupText.h"
#include "NumericText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

// Equal to the last bit, so that -0 and 0 or a rounded double do not pass.
bool Same(const MotionSetup& a, const MotionSetup& b) {
    // Comparing doubles with == would let -0.0 pass for 0.0; their bit patterns differ.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return bits(a.motion.x0) == bits(b.motion.x0) && bits(a.motion.y0) == bits(b.motion.y0) &&
           bits(a.motion.vx) == bits(b.motion.vx) && bits(a.motion.vy) == bits(b.motion.vy) &&
           bits(a.motion.omega) == bits(b.motion.omega) && a.observer == b.observer &&
           a.centred == b.centred && a.movingPoint == b.movingPoint &&
           a.target.place == b.target.place && bits(a.target.picked.x) == bits(b.target.picked.x) &&
           bits(a.target.picked.y) == bits(b.target.picked.y) &&
           bits(a.target.radius) == bits(b.target.radius);
}

// A set-up other than the start values in every part.
const MotionSetup Present{-1.25, 3.5, 0.75, -0.5, 1.125, Observer::Rotating, true, false, {}};

const QString NotASetup = QStringLiteral("Schowek nie zawiera ustawień Vantelo.");
// The %1 stands for the value as quoted in the message; each case fills it with arg().
const QString BadTarget = QStringLiteral("Nie można odczytać wartości „cel”: „%1” (możliwe: brak, "
                                         "start, naprzeciwko albo dwie liczby: x' y').");
const QString BadRadius =
    QStringLiteral("Nie można odczytać wartości „promień”: „%1” (możliwe: 0.25, 0.5 albo 1).");

// Everything but the target comes from Present, so a difference found can only come from the
// target.
MotionSetup WithTarget(CatchTarget::Place place, Vector2 picked, double radius) {
    MotionSetup setup = Present;
    setup.target = {place, picked, radius};
    return setup;
}

} // namespace

// GoogleTest looks for PrintTo by the argument's own namespace, which for MotionSetup is the
// global one. That is why the unnamed namespace is closed before it and opened again after. A
// failed comparison then prints the line a user would copy.
void PrintTo(const MotionSetup& s, std::ostream* out) {
    *out << SetupText::Format(s).toStdString();
}

namespace {

TEST(SetupText, FormatsTheLineWithTheShortestNumbers) {
    struct Case {
        MotionSetup setup;
        const char* line;
    };
    // The shortest digits that read back as the same double: 0.1 + 0.2 needs all of
    // 0.30000000000000004, while 0.4 stays short. The same 1e-7 is 1e-07 in Yo but written out in
    // Vx, and -0.0 keeps its sign.
    const Case cases[] = {
        {{5, 0, 0, 2, 0.4, Observer::Inertial, false, true, {}},
         "Xo=5; Yo=0; Vx=0; Vy=2; ω=0.4; obserwator=Oxy; środek=nie; punkt=tak"},
        {{-3.25, 1e300, 0.1 + 0.2, -0.01, 2.0 / 3, Observer::Rotating, true, false, {}},
         "Xo=-3.25; Yo=1e+300; Vx=0.30000000000000004; Vy=-0.01; ω=0.6666666666666666; "
         "obserwator=O'x'y'; środek=tak; punkt=nie"},
        // The fixed-point fields read no exponent, so theirs are written out.
        {{1e20, 1e-7, -1e-7, 1234567.89, -0.0, Observer::Inertial, true, true, {}},
         "Xo=100000000000000000000; Yo=1e-07; Vx=-0.0000001; Vy=1234567.89; ω=-0; "
         "obserwator=Oxy; środek=tak; punkt=tak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SetupText::Format(c.setup), QString::fromUtf8(c.line));
}

TEST(SetupText, WhatIsCopiedPastesBackToTheLastBit) {
    // About 1.696e308, a number with a full set of digits just inside the range.
    const double max = std::numeric_limits<double>::max() / 1.06; // inside +-1.7e308
    // The hard ones to bring back: the smallest double 5e-324, which Xo must write out with 324
    // decimals, the ends of the range, and both signs of zero. 9007199254740993 is 2^53 + 1, which
    // no double holds, so the literal itself is already ...992.
    const MotionSetup cases[] = {
        {},
        Present,
        {5, 0, -1.2732, 0, 0.4, Observer::Rotating, false, true, {}},
        {1.7e308, -1.7e308, -1.7e308, 1.7e308, max, Observer::Inertial, true, true, {}},
        {5e-324,
         -2.2250738585072014e-308,
         1e-300,
         0.1 + 0.2,
         -0.0,
         Observer::Rotating,
         true,
         false,
         {}},
        {-0.0,
         -0.0,
         123456789.123,
         9007199254740993.0,
         1.0 / 3,
         Observer::Inertial,
         false,
         false,
         {}},
    };
    for (const MotionSetup& setup : cases) {
        const QString line = SetupText::Format(setup);
        // Read over two present set-ups: a part lost from the line would be filled in from them
        // and show up as a wrong value.
        for (const MotionSetup& present : {MotionSetup{}, Present}) {
            const SetupReading reading = SetupText::Parse(line, present);
            EXPECT_TRUE(reading.Ok()) << line.toStdString() << ": " << reading.error.toStdString();
            EXPECT_TRUE(Same(reading.setup, setup)) << line.toStdString();
        }
    }
}

TEST(SetupText, FieldTextsPassTheFieldsCheckAndReadAsTheValue) {
    struct Case {
        double value;
        NumericFormat format;
    };
    // The three kinds of field: two decimals, three decimals, and the free one that also takes an
    // exponent. All share the range of +-1.7e308.
    const NumericFormat fixed2{itFixPoint, 2, dsBoth, -1.7e308, 1.7e308};
    const NumericFormat fixed3{itFixPoint, 3, dsBoth, -1.7e308, 1.7e308};
    const NumericFormat free{itDynamic, 2, dsBoth, -1.7e308, 1.7e308};
    const Case cases[] = {
        {5, fixed2},          {-3.25, fixed2}, {0, fixed2},     {-0.5, fixed2}, {1e20, fixed2},
        {1234567.89, fixed2}, {0.4, fixed3},   {0.125, fixed3}, {-2, fixed3},   {5, free},
        {1e300, free},        {-2.5e-7, free}, {-0.0, free},
    };
    for (const Case& c : cases) {
        // The second argument asks for a text without an exponent, which a fixed-point field would
        // not read.
        const QString text = SetupText::FieldText(c.value, c.format.inputFormat == itFixPoint);
        const NumericText::CheckResult checked =
            NumericText::Check(text, QStringLiteral("7.00"), c.format);
        EXPECT_TRUE(checked.accepted) << text.toStdString();
        // The value is read from the text the check hands back, so a check that accepted the text
        // but altered the number would fail here.
        EXPECT_EQ(NumericText::Value(checked.text, c.format), c.value) << text.toStdString();
    }
}

TEST(SetupText, ReadsKeysInAnyOrderAndSpellingKeepingTheMissingOnes) {
    struct Case {
        const char* line;
        MotionSetup expected;
    };
    // Keys and choices are read without regard to case, w stands for ω, X0 for Xo and srodek for
    // środek, and spaces around either side of "=" do not count. A comma serves as the decimal
    // point. In Yo, $ff is hexadecimal 255, %101 binary 5 and &17 octal 15. Three kinds of
    // apostrophe are taken in O'x'y'.
    const Case cases[] = {
        {"Xo=5; Yo=0; Vx=0; Vy=2; ω=0.4; obserwator=Oxy; środek=nie; punkt=tak",
         {5, 0, 0, 2, 0.4, Observer::Inertial, false, true, {}}},
        {" punkt = tak ;ω=0,25 ;  Xo = -3.5;Vy= 1,5 ",
         {-3.5, 3.5, 0.75, 1.5, 0.25, Observer::Rotating, true, true, {}}},
        {"w=0.3", {-1.25, 3.5, 0.75, -0.5, 0.3, Observer::Rotating, true, false, {}}},
        {"W = 2;\tobserwator\t=\toxy",
         {-1.25, 3.5, 0.75, -0.5, 2, Observer::Inertial, true, false, {}}},
        {"OBSERWATOR=o’x’y’; srodek=NIE; Punkt=Tak",
         {-1.25, 3.5, 0.75, -0.5, 1.125, Observer::Rotating, false, true, {}}},
        {"obserwator=O′x′y′", Present},
        // Only the start point's y takes exponents and other bases.
        {"X0=1; Y0=$ff", {1, 255, 0.75, -0.5, 1.125, Observer::Rotating, true, false, {}}},
        {"Yo=-1.5e3", {-1.25, -1500, 0.75, -0.5, 1.125, Observer::Rotating, true, false, {}}},
        {"Yo=%101", {-1.25, 5, 0.75, -0.5, 1.125, Observer::Rotating, true, false, {}}},
        {"Yo=&17; Xo=5.", {5, 15, 0.75, -0.5, 1.125, Observer::Rotating, true, false, {}}},
        {"Yo=1.7e308; Vx=+2; Vy=-2,5",
         {-1.25, 1.7e308, 2, -2.5, 1.125, Observer::Rotating, true, false, {}}},
        // Line ends part keys as ";" does; empty parts are passed over.
        {"Xo=1\r\nVx=2\n;;Vy=3;", {1, 3.5, 2, 3, 1.125, Observer::Rotating, true, false, {}}},
        {"\u00a0Xo\u00a0=\u00a07\u00a0",
         {7, 3.5, 0.75, -0.5, 1.125, Observer::Rotating, true, false, {}}},
        // What editors put in unseen: a byte-order mark, zero-width spaces.
        {"\ufeffXo=7; Vx=\u200b2\u200d; \u2060Vy=3",
         {7, 3.5, 2, 3, 1.125, Observer::Rotating, true, false, {}}},
    };
    for (const Case& c : cases) {
        // Present fills the gaps, so "w=0.3" has to give back its values in all parts but omega.
        const SetupReading reading = SetupText::Parse(QString::fromUtf8(c.line), Present);
        EXPECT_TRUE(reading.Ok()) << c.line << ": " << reading.error.toStdString();
        EXPECT_TRUE(Same(reading.setup, c.expected))
            << c.line << " read as " << SetupText::Format(reading.setup).toStdString();
    }
}

TEST(SetupText, RefusesABadLineWholeNamingTheFirstFault) {
    // Long enough that a message quoting its input whole would be unusable; the digits alone also
    // make a number far beyond a double.
    const QString sevens(100000, u'7');
    // The same valid part over and over: the second one is already a fault, and the message names
    // the key once.
    QString repeated;
    while (repeated.size() < 100000)
        repeated += QStringLiteral("Xo=5; ");
    struct Case {
        QString line;
        QString message;
    };
    // A line with no key that is known is called no set-up at all; with at least one, the fault
    // itself is named, so "Xo=5; foo=1" complains of foo. Where two parts are bad, the first one
    // in the line is reported. A quotation holds at most 40 UTF-16 units before "…": "abc" and 37
    // times d. The emoji takes two units, so after 39 letters it is dropped whole, not cut in
    // half. Characters that cannot be shown become U+FFFD.
    const Case cases[] = {
        // Not a set-up at all.
        {QString(), NotASetup},
        {QStringLiteral("  \n\t ; "), NotASetup},
        {QStringLiteral("Ala ma kota."), NotASetup},
        {QStringLiteral("x=1; y=2; omega=3"), NotASetup},
        {QString(100000, u'x'), NotASetup},
        {QStringLiteral("=") + sevens, NotASetup},
        // A key.
        {QStringLiteral("Xo=5; foo=1"), QStringLiteral("Nieznane ustawienie „foo”.")},
        {QStringLiteral("Xo=5; = 3"), QStringLiteral("Nieznane ustawienie „”.")},
        {QStringLiteral("Xo=5; Yo"), QStringLiteral("Nie można odczytać ustawienia: „Yo”.")},
        {QStringLiteral("Vx=1; vx=2"), QStringLiteral("Ustawienie Vx występuje więcej niż raz.")},
        {QStringLiteral("ω=0.1; w=0.2"), QStringLiteral("Ustawienie ω występuje więcej niż raz.")},
        {repeated, QStringLiteral("Ustawienie Xo występuje więcej niż raz.")},
        {QStringLiteral("Xo=1; ") + QString(100000, u'a') + QStringLiteral("=1"),
         QStringLiteral("Nieznane ustawienie „%1…”.").arg(QString(40, u'a'))},
        // A number.
        {QStringLiteral("Vx=abc"), QStringLiteral("Nie można odczytać wartości Vx: „abc”.")},
        {QStringLiteral("Vx=abc; Vy=def"),
         QStringLiteral("Nie można odczytać wartości Vx: „abc”.")},
        {QStringLiteral("Vy=2; w=x"), QStringLiteral("Nie można odczytać wartości ω: „x”.")},
        {QStringLiteral("Xo=1e3"), QStringLiteral("Nie można odczytać wartości Xo: „1e3”.")},
        {QStringLiteral("Vx=$10"), QStringLiteral("Nie można odczytać wartości Vx: „$10”.")},
        {QStringLiteral("Xo=5 m"), QStringLiteral("Nie można odczytać wartości Xo: „5 m”.")},
        {QStringLiteral("Yo=1,000.5"),
         QStringLiteral("Nie można odczytać wartości Yo: „1,000.5”.")},
        {QStringLiteral("Vx= ; Vy=1"), QStringLiteral("Nie można odczytać wartości Vx: „”.")},
        // A number only begun, or cut short: a field reads it as typing goes
        // on, a line gives it whole.
        {QStringLiteral("Yo=-"), QStringLiteral("Nie można odczytać wartości Yo: „-”.")},
        {QStringLiteral("Yo=$"), QStringLiteral("Nie można odczytać wartości Yo: „$”.")},
        {QStringLiteral("Xo=."), QStringLiteral("Nie można odczytać wartości Xo: „.”.")},
        {QStringLiteral("Vy=-,"), QStringLiteral("Nie można odczytać wartości Vy: „-,”.")},
        {QStringLiteral("Yo=1.5e-"), QStringLiteral("Nie można odczytać wartości Yo: „1.5e-”.")},
        {QStringLiteral("Yo=2E"), QStringLiteral("Nie można odczytać wartości Yo: „2E”.")},
        {QStringLiteral("cel=. ,"), BadTarget.arg(QStringLiteral(". ,"))},
        {QStringLiteral("cel=-1 2e+"), BadTarget.arg(QStringLiteral("-1 2e+"))},
        {QStringLiteral("Vx=abc") + QString(100000, u'd'),
         QStringLiteral("Nie można odczytać wartości Vx: „abc%1…”.").arg(QString(37, u'd'))},
        // A number out of the fields' range.
        {QStringLiteral("Yo=1e309"),
         QStringLiteral("Wartość Yo to liczba spoza zakresu: „1e309”.")},
        {QStringLiteral("Yo=-1.71e308"),
         QStringLiteral("Wartość Yo to liczba spoza zakresu: „-1.71e308”.")},
        {QStringLiteral("Vx=") + sevens,
         QStringLiteral("Wartość Vx to liczba spoza zakresu: „%1…”.").arg(QString(40, u'7'))},
        // A choice.
        {QStringLiteral("obserwator=Ox'y'"),
         QStringLiteral(
             "Nie można odczytać wartości „obserwator”: „Ox'y'” (możliwe: Oxy albo O'x'y').")},
        {QStringLiteral("środek=może"),
         QStringLiteral("Nie można odczytać wartości „środek”: „może” (możliwe: tak albo nie).")},
        {QStringLiteral("Xo=1; punkt=1"),
         QStringLiteral("Nie można odczytać wartości „punkt”: „1” (możliwe: tak albo nie).")},
        // A target.
        {QStringLiteral("Xo=1; cel=środek"), BadTarget.arg(QStringLiteral("środek"))},
        {QStringLiteral("cel=1"), BadTarget.arg(QStringLiteral("1"))},
        {QStringLiteral("cel=1 2 3"), BadTarget.arg(QStringLiteral("1 2 3"))},
        {QStringLiteral("cel=1 abc"), BadTarget.arg(QStringLiteral("1 abc"))},
        {QStringLiteral("cel=1e400 0"), BadTarget.arg(QStringLiteral("1e400 0"))},
        {QStringLiteral("cel="), BadTarget.arg(QString())},
        {QStringLiteral("cel=start; cel=brak"),
         QStringLiteral("Ustawienie „cel” występuje więcej niż raz.")},
        {QStringLiteral("cel=start; promień=2"), BadRadius.arg(QStringLiteral("2"))},
        {QStringLiteral("promien=0,3"), BadRadius.arg(QStringLiteral("0,3"))},
        {QStringLiteral("promień=-0.5"), BadRadius.arg(QStringLiteral("-0.5"))},
        {QStringLiteral("promień="), BadRadius.arg(QString())},
        // What a message box could not show, and a character cut in two.
        {QStringLiteral("Vx=a\ab\u200ec"),
         QStringLiteral("Nie można odczytać wartości Vx: „a\ufffdb\ufffdc”.")},
        {QStringLiteral("Vx=") + QString(39, u'a') + QStringLiteral("\U0001F600"),
         QStringLiteral("Nie można odczytać wartości Vx: „%1…”.").arg(QString(39, u'a'))},
    };
    for (const Case& c : cases) {
        const SetupReading reading = SetupText::Parse(c.line, Present);
        EXPECT_EQ(reading.error, c.message) << c.line.left(60).toStdString();
        EXPECT_FALSE(reading.Ok());
        // The parts read before the fault must not stay behind: in "Xo=1; punkt=1" the good Xo is
        // dropped too.
        EXPECT_TRUE(Same(reading.setup, Present)) << c.line.left(60).toStdString();
        // Looks at the first quotation in the message. A message without one, such as NotASetup,
        // has nothing to measure.
        const qsizetype open = reading.error.indexOf(u'„');
        if (open >= 0) {
            QString quoted = reading.error.mid(open + 1, reading.error.indexOf(u'”') - open - 1);
            // The mark of a cut is not counted as part of the 40.
            if (quoted.endsWith(u'…'))
                quoted.chop(1);
            EXPECT_LE(quoted.size(), 40) << reading.error.toStdString();
        }
    }
}

TEST(SetupText, ATargetIsWrittenOnlyWhenChosenAndReadsBackWhole) {
    using Place = CatchTarget::Place;
    // The same set-up without a target; each line below must be this text with only the tail
    // added.
    const QString plain = SetupText::Format(Present);
    EXPECT_FALSE(plain.contains(QStringLiteral("cel")));
    // The picked place is two numbers parted by a space, and both may have an exponent. The digits
    // ending in 8262 come out one shorter because the shorter text already names the same double.
    const struct {
        MotionSetup setup;
        const char* tail;
    } cases[] = {
        {WithTarget(Place::Start, {}, 0.25), "; cel=start; promień=0.25"},
        {WithTarget(Place::Opposite, {}, 1), "; cel=naprzeciwko; promień=1"},
        {WithTarget(Place::Picked, {-3.2173913043478262, 1e-300}, 0.5),
         "; cel=-3.217391304347826 1e-300; promień=0.5"},
    };
    for (const auto& c : cases) {
        const QString line = SetupText::Format(c.setup);
        EXPECT_EQ(line.toStdString(), (plain + QString::fromUtf8(c.tail)).toStdString());
        // Read over a default set-up, not Present, so the values of Present have to come from the
        // line itself.
        const SetupReading reading = SetupText::Parse(line, MotionSetup{});
        EXPECT_TRUE(reading.Ok()) << reading.error.toStdString();
        EXPECT_TRUE(Same(reading.setup, c.setup)) << line.toStdString();
    }
}

TEST(SetupText, ALineWithoutATargetKeepsThePresentOneAndBrakTakesItAway) {
    using Place = CatchTarget::Place;
    // A target and a radius to start from, so that each case below shows which of the two it
    // leaves alone.
    const MotionSetup aiming = WithTarget(Place::Opposite, {}, 1);
    const SetupReading old = SetupText::Parse(SetupText::Format(Present), aiming);
    ASSERT_TRUE(old.Ok());
    // The target must outlive a line that does not mention it, while the other parts change to
    // those of Present.
    EXPECT_EQ(old.setup.target, aiming.target);
    // Place and radius are set apart from each other: cel=brak leaves the radius at 1, and
    // promień=0.5 alone leaves the place opposite. In the picked place a comma, a tab and an
    // exponent are all read, giving (-1.5, 20).
    const struct {
        const char* line;
        CatchTarget target;
    } cases[] = {
        {"cel=brak", {Place::None, {}, 1}},
        {"CEL = Start ; promien = 0,25", {Place::Start, {}, 0.25}},
        {"cel= -1,5\t 2e1 ", {Place::Picked, {-1.5, 20}, 1}},
        {"promień=0.5", {Place::Opposite, {}, 0.5}},
    };
    for (const auto& c : cases) {
        const SetupReading reading = SetupText::Parse(QString::fromUtf8(c.line), aiming);
        EXPECT_TRUE(reading.Ok()) << c.line << ": " << reading.error.toStdString();
        EXPECT_EQ(reading.setup.target, c.target) << c.line;
    }
}

// The fields keep only their own decimals: a value with more would be cut
// off unseen, so it is refused, quoted as written, in the order the parts
// come; Yo's free field takes any.
TEST(SetupText, TheFieldsRefuseValuesTheyWouldCut) {
    // An empty refusal means the line is taken. Xo, Vx and Vy hold two decimals and ω three, so
    // 0.125 passes and 0.0005 does not. "The order the parts come" is that of the line: with
    // ω=0.0005 before Xo=1.234 it is ω that is named.
    const struct {
        const char* line;
        const char* refusal;
    } cases[] = {
        {"Xo=5; Yo=0.3333333333333333; Vx=-1.27; Vy=2; ω=0.125", ""},
        {"Xo=100000000000000000000; Yo=-2.5e-7; Vx=0.1; Vy=-0.01; ω=-0.0", ""},
        {"Vx=-1.2732", "Wartość Vx ma za dużo miejsc po przecinku: „-1.2732” (pole przyjmuje "
                       "najwyżej 2)."},
        {"ω=0.0005", "Wartość ω ma za dużo miejsc po przecinku: „0.0005” (pole przyjmuje najwyżej "
                     "3)."},
        {"Xo=0.30000000000000004", "Wartość Xo ma za dużo miejsc po przecinku: "
                                   "„0.30000000000000004” (pole przyjmuje najwyżej 2)."},
        {"Vx=1,234", "Wartość Vx ma za dużo miejsc po przecinku: „1,234” (pole przyjmuje "
                     "najwyżej 2)."},
        // The first part that fails, whatever fails after it.
        {"Vx=1.234; Vy=abc", "Wartość Vx ma za dużo miejsc po przecinku: „1.234” (pole "
                             "przyjmuje najwyżej 2)."},
        {"ω=0.0005; Xo=1.234", "Wartość ω ma za dużo miejsc po przecinku: „0.0005” (pole "
                               "przyjmuje najwyżej 3)."},
    };
    for (const auto& c : cases) {
        // ForFields is what brings in the limit on decimals; the reading used by the other tests
        // has none.
        const SetupReading reading =
            SetupText::Parse(QString::fromUtf8(c.line), Present, SetupText::Reading::ForFields);
        EXPECT_EQ(reading.error.toStdString(), c.refusal) << c.line;
        if (!reading.Ok()) {
            EXPECT_EQ(reading.setup, Present) << c.line << ": nothing changes";
        }
    }
    // What the window copies it takes back.
    EXPECT_TRUE(
        SetupText::Parse(SetupText::Format(Present), MotionSetup{}, SetupText::Reading::ForFields)
            .Ok());
    // The same for the default set-up, read over the other one.
    EXPECT_TRUE(
        SetupText::Parse(SetupText::Format(MotionSetup{}), Present, SetupText::Reading::ForFields)
            .Ok());
    // As text, every number is taken as written.
    EXPECT_TRUE(SetupText::Parse(QStringLiteral("ω=0.0005"), Present).Ok());
}

} // namespace
