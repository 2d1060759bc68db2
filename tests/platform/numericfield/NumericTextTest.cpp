/*
 * Checks how a numeric field's text becomes a number and a number becomes text, mostly through
 * tables of cases run in a loop. Parse gives the plain reading or nothing, with no regard to the
 * format's range. Value always ends in a number, by clamping and by taking zero for what does not
 * read. Check compares a candidate with the text before it and answers with the text to show and
 * whether the candidate was taken. Fixed writes a number with a set count of decimals.
 */
#include "NumericText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

const NumericFormat Fixed2{itFixPoint, 2, dsBoth, -1.7e308, 1.7e308};
// Differs from Fixed2 only in its mode, so where the two read a text differently, the mode alone
// is the cause.
const NumericFormat Free{itDynamic, 2, dsBoth, -1.7e308, 1.7e308};

// An empty optional means the text is refused, which is not the same as reading as 0.0: "" reads
// as zero in both formats, while "1.25 " is refused in both.
struct ReadCase {
    const char* text;
    std::optional<double> fixed;
    std::optional<double> free;
};

TEST(NumericText, ReadsBothFormats) {
    // Parse does not clamp: "1e400" is expected as infinity although the format's range ends at
    // 1.7e308.
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase cases[] = {
        {"", 0.0, 0.0},
        {"2.50", 2.5, 2.5},
        {"3,5", 3.5, 3.5}, // the first "," reads as "."
        {"3,5,1", std::nullopt, std::nullopt},
        {"  -1.25", -1.25, -1.25}, // leading blanks go
        {"1.25 ", std::nullopt, std::nullopt},
        {"+7", 7.0, 7.0},
        {"5.", 5.0, 5.0}, // a trailing point reads as .0
        {".5", 0.5, 0.5},
        // Begun in the free field, a number reads as nothing yet.
        {"-", std::nullopt, 0.0},
        {"+", std::nullopt, 0.0},
        {"-$", std::nullopt, 0.0},
        {"1e3", std::nullopt, 1000.0},
        {"2.5E-1", std::nullopt, 0.25},
        {"4e", std::nullopt, 4.0}, // an unfinished exponent is ignored
        {"4e+", std::nullopt, 4.0},
        {"4e-", std::nullopt, 4.0},
        {"e4", std::nullopt, std::nullopt},
        {"$ff", std::nullopt, 255.0},
        {"-$10", std::nullopt, -16.0},
        {"&17", std::nullopt, 15.0},
        {"%101", std::nullopt, 5.0},
        {"%102", std::nullopt, std::nullopt},
        {"$", std::nullopt, 0.0},
        {"-e", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, inf},
        {"-1e400", std::nullopt, -inf},
        {"1e-400", std::nullopt, 0.0},
        {"0e99999999999999999999", std::nullopt, 0.0},
        {"١٢", std::nullopt, std::nullopt}, // digits of other scripts are not digits here
        {"12abc", std::nullopt, std::nullopt},
    };
    for (const ReadCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // Exact comparison works because each finite value in the table, such as 0.25 or -16, has
        // an exact binary form.
        EXPECT_EQ(NumericText::Parse(text, Fixed2), c.fixed) << c.text;
        EXPECT_EQ(NumericText::Parse(text, Free), c.free) << c.text;
    }
}

TEST(NumericText, ValueClampsToTheRangeAndReadsGarbageAsZero) {
    EXPECT_EQ(NumericText::Value(QStringLiteral("1e400"), Free), 1.7e308);
    EXPECT_EQ(NumericText::Value(QStringLiteral("-1e309"), Free), -1.7e308);
    EXPECT_EQ(NumericText::Value(QStringLiteral("abc"), Free), 0.0);
    // 300 hex digits F make about 2 to the power 1200, past the largest double (just under 2 to
    // the power 1024), so the range's upper end comes back.
    const QString longHex = QStringLiteral("$") + QString(300, u'F');
    EXPECT_EQ(NumericText::Value(longHex, Free), 1.7e308);
    EXPECT_EQ(NumericText::Value(QString(5000, u'7'), Fixed2), 1.7e308);
}

// In a refused case the shown text equals last. The flag is still needed, since "2.00000" over
// "2.00" also shows "2.00" yet is accepted.
struct CheckCase {
    const char* candidate;
    const char* last;
    NumericFormat format;
    const char* shown;
    bool accepted;
};

TEST(NumericText, CheckKeepsFixedDecimalsAndRefusesWhatDoesNotRead) {
    const NumericFormat fixed3{itFixPoint, 3, dsBoth, -1.7e308, 1.7e308};
    // Out of range, Check refuses where Value clamps: "11" leaves "0.00" in place and does not
    // become "10".
    const NumericFormat narrow{itDynamic, 2, dsBoth, -10, 10};
    const CheckCase cases[] = {
        {"2.700", "2.00", Fixed2, "2.70", true}, // a digit pushes the last decimal out
        {"2.00000", "2.00", Fixed2, "2.00", true},
        {"0.66667", "0.400", fixed3, "0.666", true}, // cut, not rounded
        {"0.4", "0.400", fixed3, "0.400", true},
        {"200", "2.00", Fixed2, "2.00", false},   // the point deleted
        {"2..00", "2.00", Fixed2, "2.00", false}, // a second point
        {"2,.00", "2.00", Fixed2, "2.00", false}, // a comma in a fixed field
        {"7", "2.00", Fixed2, "2.00", false},     // the whole text replaced
        {"-0.00001", "2.00", Fixed2, "-0.00", true},
        {"  5.5", "2.00", Fixed2, "5.50", true},
        {".5", "2.00", Fixed2, "0.50", true},
        {"3,5", "0.00", Free, "3,5", true}, // the free field keeps what was typed
        {"1e3", "0.00", Free, "1e3", true},
        {"", "0.00", Free, "", true},
        {"11", "0.00", narrow, "0.00", false}, // out of range
        {"10", "0.00", narrow, "10", true},    // the range's ends belong to it
        {"-10", "0.00", narrow, "-10", true},
        {"10.01", "0.00", narrow, "0.00", false},
        {"-10.01", "0.00", narrow, "0.00", false},
        {"1.7e308", "0.00", Free, "1.7e308", true},
        {"-1.7e308", "0.00", Free, "-1.7e308", true},
        {"1.7000000000000001e308", "0.00", Free, "0.00", false},
        {"1e400", "0.00", Free, "0.00", false},
        {"x", "0.00", Free, "0.00", false},
        {"-", "0.00", Free, "-", true}, // a negative number begun
        {"-", "2.00", Fixed2, "2.00", false},
    };
    for (const CheckCase& c : cases) {
        const auto result =
            NumericText::Check(QString::fromUtf8(c.candidate), QString::fromUtf8(c.last), c.format);
        EXPECT_EQ(result.text, QString::fromUtf8(c.shown)) << c.candidate;
        EXPECT_EQ(result.accepted, c.accepted) << c.candidate;
    }
}

TEST(NumericText, FixedNotationHasExactDecimals) {
    EXPECT_EQ(NumericText::Fixed(5, 2), QStringLiteral("5.00"));
    EXPECT_EQ(NumericText::Fixed(0.4, 3), QStringLiteral("0.400"));
    // The sign of a negative zero is kept, in line with Check showing "-0.00001" as "-0.00".
    EXPECT_EQ(NumericText::Fixed(-0.0, 2), QStringLiteral("-0.00"));
    // 309 digits before the point, the point itself and two decimals make 312 characters, so the
    // notation never turns to an exponent here.
    EXPECT_EQ(NumericText::Fixed(1.7e308, 2).size(), 312);
}

} // namespace
