/*
 * Checks the texts in which numbers reach the user: the readout of place and time, the
 * fixed-decimal form, the spoken form and the Polish sentence on the time. Expected strings are
 * written out in full, and many times come from TimeAfterTicks so that the drift of repeated
 * adding is part of the input.
 */
#include "NumberText.h"

#include <QLocale>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The time as the timer builds it: a tenth of a second added at each tick.
double TimeAfterTicks(int ticks) {
    // 0.1 has no exact binary form, so this sum drifts away from 0.1 * ticks; after 600 ticks the
    // readout must still say 60.0.
    double time = 0;
    for (int i = 0; i < ticks; ++i)
        time += 0.1;
    return time;
}

TEST(Readout, PlaceHasTwoDecimalsAndTimeOne) {
    struct Case {
        double x, y, time;
        const char* text;
    };
    // The fractions make the last decimal a rounded one: 65 / 41 = 1.5853... gives 1.59 and 42 /
    // 41 = 1.0243... gives 1.02.
    const Case cases[] = {
        {3.25, -1.4, TimeAfterTicks(43), "x = 3.25   y = -1.40   t = 4.3 s"},
        {10, 0, 0, "x = 10.00   y = 0.00   t = 0.0 s"},
        {-10, 10, TimeAfterTicks(1), "x = -10.00   y = 10.00   t = 0.1 s"},
        {2.0 / 3, -2.0 / 3, TimeAfterTicks(600), "x = 0.67   y = -0.67   t = 60.0 s"},
        {65.0 / 41, 42.0 / 41, TimeAfterTicks(7), "x = 1.59   y = 1.02   t = 0.7 s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadoutText(c.x, c.y, c.time), QString::fromLatin1(c.text)) << c.text;
}

TEST(Readout, RotatingObserverReadsPrimedAxes) {
    EXPECT_EQ(ReadoutText(3.25, -1.4, TimeAfterTicks(43), Observer::Rotating),
              QStringLiteral("x' = 3.25   y' = -1.40   t = 4.3 s"));
    EXPECT_EQ(ReadoutText(3.25, -1.4, TimeAfterTicks(43), Observer::Inertial),
              QStringLiteral("x = 3.25   y = -1.40   t = 4.3 s"));
}

TEST(Readout, ValuesThatRoundToZeroShowNoSign) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The sign goes by the rounded value, not the given one: at two decimals -0.0049 gives 0.00,
    // but -0.0051 gives -0.01.
    const Case cases[] = {
        {-0.0, 2, "0.00"},     {-0.0049, 2, "0.00"},   {-1e-15, 2, "0.00"},
        {-0.0051, 2, "-0.01"}, {-10.004, 2, "-10.00"}, {-0.04, 1, "0.0"},
        {-0.06, 1, "-0.1"},    {-0.4, 0, "0"},         {-0.6, 0, "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedDecimals(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
}

TEST(Readout, SpokenNumbersStayShortAndSayWhatIsNoNumber) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain decimals are expected below 1e15 and an exponent with three decimals from there on;
    // infinities and NaN share one phrase.
    const Case cases[] = {
        {1.5, "1.50"},
        {-0.001, "0.00"},
        {999999999999999.0, "999999999999999.00"},
        {1e15, "1.000e+15"},
        {-2.5e20, "-2.500e+20"},
        {1.7e308, "1.700e+308"},
        {HUGE_VAL, "poza zakresem liczb"},
        {-HUGE_VAL, "poza zakresem liczb"},
        {NAN, "poza zakresem liczb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpokenNumber(c.value, 2), QString::fromUtf8(c.text)) << c.value;
}

TEST(Readout, WritesAPointWhateverTheLanguage) {
    // The default locale belongs to the whole process, so both texts are made under the Polish one
    // and the old one is put back before the checks.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString readout = ReadoutText(-1.5, 2.25, 0.5);
    const QString described = DescribeTime(TimeAfterTicks(43));
    QLocale::setDefault(before);
    EXPECT_EQ(readout, QStringLiteral("x = -1.50   y = 2.25   t = 0.5 s"));
    EXPECT_EQ(described, QStringLiteral("Czas: 4.3 s."));
}

TEST(Readout, DescribesTheTimeInPolish) {
    EXPECT_EQ(DescribeTime(0), QStringLiteral("Czas: 0.0 s."));
    EXPECT_EQ(DescribeTime(TimeAfterTicks(125)), QStringLiteral("Czas: 12.5 s."));
}

} // namespace
