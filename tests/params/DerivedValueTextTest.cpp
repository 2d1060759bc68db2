#include "DerivedValueText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
    long double value;
    const char* text;
};

// The form is chosen after rounding to seven digits: 9999999.4 becomes 9999999 and stays fixed,
// while 9999999.5 becomes 10000000 and turns into 1E7. Small values have no exponent form, so
// 1e-300 gives 0.00000.
TEST(DerivedValueText, SevenSignificantDigitsFiveDecimalsOrExponentForm) {
    const FormatCase cases[] = {
        {123.456789L, "123.45680"},
        {2.0L, "2.00000"},
        {0.4L, "0.40000"},
        {0.0L, "0.00000"},
        {-0.0L, "0.00000"},
        {2.0L / 3.0L, "0.66667"},
        {1.59L / 1.99L, "0.79900"}, // 0.798994974...: 0.7989950 at 7 digits, then 5 decimals
        {128.03125L, "128.03130"},  // an exact tie at the 7th digit goes away from zero
        {-2.5L, "-2.50000"},
        {-0.000006L, "-0.00001"},
        {-0.000004L, "0.00000"}, // rounds to zero: no sign
        {0.0000051L, "0.00001"},
        {9999999.4L, "9999999.00000"},
        {1234567.89L, "1234568.00000"},
        {9999999.5L, "1E7"},
        {12345678.0L, "1.234568E7"},
        {20000000.0L, "2E7"},
        {-1.5e10L, "-1.5E10"},
        {2.9e616L, "2.9E616"}, // far beyond the doubles, as a product of two can be
        {1e-300L, "0.00000"},
        {std::numeric_limits<long double>::infinity(), "INF"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatDerivedValue(c.value, QStringLiteral(".")), QString::fromLatin1(c.text))
            << static_cast<double>(c.value);
}

TEST(DerivedValueText, TheFieldAlwaysReceivesAPoint) {
    EXPECT_EQ(FormatDerivedValue(123.456789L, QStringLiteral(",")), QStringLiteral("123,45680"));
    EXPECT_EQ(FormatDerivedValue(-1.5e10L, QStringLiteral(",")), QStringLiteral("-1,5E10"));
    EXPECT_EQ(DerivedFieldText(123.456789L, QStringLiteral(",")), QStringLiteral("123.45680"));
    EXPECT_EQ(DerivedFieldText(2.0L, QStringLiteral(".")), QStringLiteral("2.00000"));
    // The fields read no exponent: written out, the seven digits kept.
    EXPECT_EQ(DerivedFieldText(2e7L, QStringLiteral(",")), QStringLiteral("20000000.00000"));
    EXPECT_EQ(DerivedFieldText(12345678.0L, QStringLiteral(",")), QStringLiteral("12345680.00000"));
    EXPECT_EQ(DerivedFieldText(-1.5e10L, QStringLiteral(".")),
              QStringLiteral("-15000000000.00000"));
    EXPECT_EQ(DerivedFieldText(9999999.4L, QStringLiteral(".")), QStringLiteral("9999999.00000"));
}

} // namespace
