/*
 * Checks the tab-separated table of a motion, from the whole text down to a single cell. Lines and
 * ReadBack take a table apart again, as text or as numbers, while ReferenceCell gives an
 * independent rounding to hold the cells against. The tests go from the layout and known rows
 * through separators, signs of zero and rounding to values at the edge of what a double holds. The
 * decimal separator is always passed in, so no result here rests on the default locale.
 */
#include "PathTable.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

const MotionParameters StartValues{5, 0, 0, 2, 0.4};
// No part is zero and omega is negative, so a swapped term or a wrong sense of turning changes the
// numbers.
const MotionParameters Slanted{-3, 4, 1.5, -0.5, -0.7};

// Taken from the locale data rather than written as a comma; UsesTheGivenSeparatorAndNoOther
// asserts what the two helpers give.
QString PolishSeparator() {
    return QLocale(QLocale::Polish, QLocale::Poland).decimalPoint();
}

QString EnglishSeparator() {
    return QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint();
}

// The table's lines without the empty piece after the last "\n".
QStringList Lines(const QString& table) {
    // Splitting "a\nb\n" gives "a", "b" and an empty piece. That last piece is taken off, and a
    // last line without its line end would show up here as a piece that is not empty.
    QStringList lines = table.split(u'\n');
    EXPECT_EQ(lines.takeLast(), QString()) << "the last line has no line end";
    return lines;
}

// The rows read back as numbers, the separator taken as a point.
std::vector<std::vector<double>> ReadBack(const QString& table, const QString& separator) {
    std::vector<std::vector<double>> rows;
    const QStringList lines = Lines(table);
    // Starts at 1 to pass over the header, which holds no numbers.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        std::vector<double> row;
        for (QString cell : lines[i].split(u'\t')) {
            bool ok = false;
            row.push_back(cell.replace(separator, QStringLiteral(".")).toDouble(&ok));
            EXPECT_TRUE(ok) << cell.toStdString();
        }
        rows.push_back(row);
    }
    return rows;
}

// What std::to_chars writes with `decimals` decimals, without the sign of a
// zero and with the separator: the exact rounding the fast cells must match.
std::string ReferenceCell(double value, int decimals, std::string_view separator) {
    // Room for the longest finite double: a sign, 309 digits, the point and the few decimals asked
    // for. to_chars writes no terminating zero, so the text is built from its end pointer.
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    std::string text(buffer, end);
    // With no digit from 1 to 9 the rounded value is zero, so a leading minus goes: "-0.0000"
    // becomes "0.0000", while "-0.0001" stays.
    if (text.find_first_of("123456789") == std::string::npos && text.front() == '-')
        text.erase(0, 1);
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

TEST(PathTable, HasTheHeaderAndARowForEveryStepAndTheStart) {
    for (const std::int64_t steps : {0, 1, 50}) {
        const QStringList lines =
            Lines(PathTable::Text(StartValues, steps, 0.1, QStringLiteral(",")));
        // The header and the rows for steps 0 to steps: 50 steps make 52 lines.
        ASSERT_EQ(lines.size(), steps + 2) << steps;
        EXPECT_EQ(lines.front(), QStringLiteral("t [s]\tx\ty\tx'\ty'\tr"));
        EXPECT_EQ(lines[1], QStringLiteral("0,0\t5,0000\t0,0000\t5,0000\t0,0000\t5,0000"));
        for (qsizetype k = 1; k < lines.size(); ++k)
            EXPECT_EQ(lines[k].count(u'\t'), 5) << lines[k].toStdString();
    }
    // A negative step count gives no rows at all, not even the start, but still the header.
    EXPECT_EQ(PathTable::Text(StartValues, -1, 0.1, QStringLiteral(",")),
              QStringLiteral("t [s]\tx\ty\tx'\ty'\tr\n"));
}

TEST(PathTable, RowsAreTheClosedFormAtEachStep) {
    struct Case {
        MotionParameters parameters;
        std::int64_t step;
        const char* row;
    };
    // Each row is the last of its table. For the first, t = 1 puts the point at (5, 2); turned by
    // -0.4 rad that is x' = 5 cos 0.4 + 2 sin 0.4 = 5.3841 and y' = 2 cos 0.4 - 5 sin 0.4 =
    // -0.1050, and r = sqrt(29) = 5.3852.
    const Case cases[] = {
        {StartValues, 10, "1.0\t5.0000\t2.0000\t5.3841\t-0.1050\t5.3852"},
        {StartValues, 25, "2.5\t5.0000\t5.0000\t6.9089\t-1.5058\t7.0711"},
        {StartValues, 50, "5.0\t5.0000\t10.0000\t7.0122\t-8.7080\t11.1803"},
        {Slanted, 7, "0.7\t-1.9500\t3.6500\t-3.4383\t2.3028\t4.1382"},
        {Slanted, 33, "3.3\t1.9500\t2.3500\t-3.0504\t-0.1421\t3.0537"},
        {{5, 0, -1.2732, 0, 0.4}, 79, "7.9\t-5.0583\t0.0000\t5.0574\t-0.0931\t5.0583"},
    };
    for (const Case& c : cases) {
        const QStringList lines =
            Lines(PathTable::Text(c.parameters, c.step, 0.1, EnglishSeparator()));
        ASSERT_EQ(lines.size(), c.step + 2);
        EXPECT_EQ(lines.back(), QString::fromLatin1(c.row));
    }
}

TEST(PathTable, UsesTheGivenSeparatorAndNoOther) {
    struct Case {
        QString separator;
        QChar other;
    };
    // The Arabic decimal separator stands for any beyond Latin-1.
    const Case cases[] = {{PolishSeparator(), u'.'},
                          {EnglishSeparator(), u','},
                          {QStringLiteral("\u066b"), u'.'},
                          {QStringLiteral("<>"), u'.'}};
    // If the locale data gave other signs, the "other" characters above would be the wrong ones to
    // look for, so the test stops here.
    ASSERT_EQ(cases[0].separator, QStringLiteral(","));
    ASSERT_EQ(cases[1].separator, QStringLiteral("."));
    // Large values would show a thousands separator if one were written.
    const MotionParameters far{12345.678, -98765.4321, 1000, -2000, 0.4};
    for (const Case& c : cases) {
        const QStringList lines = Lines(PathTable::Text(far, 30, 0.1, c.separator));
        for (qsizetype k = 1; k < lines.size(); ++k) {
            EXPECT_FALSE(lines[k].contains(c.other)) << lines[k].toStdString();
            EXPECT_FALSE(lines[k].contains(u' ')) << lines[k].toStdString();
            // One separator in each of the six cells.
            EXPECT_EQ(lines[k].count(c.separator), 6) << lines[k].toStdString();
        }
        // The expected start is written with points and gets the separator put in, so one text
        // serves all four cases, the two-character "<>" included.
        EXPECT_TRUE(lines[1].startsWith(
            QStringLiteral("0.0\t12345.6780\t-98765.4321\t").replace(u'.', c.separator)));
    }
}

TEST(PathTable, WritesNoNegativeZero) {
    // A start a hair left of the origin, signed zeros, and a turn that brings
    // a coordinate back to a tiny negative value.
    const MotionParameters cases[] = {
        {-0.00004, -0.0, -0.0, -0.0, 0},
        {-0.0, -0.0, -1e-9, -0.0, -0.0},
        {5, 0, 0, 0, 3.14159265358979 / 0.5}, // y' = -5 sin(2 pi k / 10)
        {-1e-300, 1e-5, 0, -1e-6, 0.4},
    };
    // At omega = 0 the first case keeps x at -0.00004 in all 101 rows, which four decimals round
    // to zero; each case is tried with both separators because the unwanted text depends on them.
    for (const MotionParameters& p : cases)
        for (const QString& separator : {PolishSeparator(), EnglishSeparator()}) {
            const QString table = PathTable::Text(p, 100, 0.1, separator);
            EXPECT_FALSE(table.contains(QStringLiteral("-0.0000").replace(u'.', separator)))
                << table.toStdString();
        }
    EXPECT_EQ(PathTable::Cell(-0.0, 4, ","), "0,0000");
    EXPECT_EQ(PathTable::Cell(-0.00004999, 4, ","), "0,0000");
    EXPECT_EQ(PathTable::Cell(-0.04, 1, ","), "0,0");
    // The smallest kind of value that must keep its sign: -0.00006 rounds to -0.0001, where
    // -0.00004999 above rounds to zero.
    EXPECT_EQ(PathTable::Cell(-0.00006, 4, ","), "-0,0001");
}

TEST(PathTable, CellsRoundExactlyAsTheStandardConversion) {
    // The seed is fixed, so a failing value comes back on the next run.
    std::mt19937_64 random(20261215);
    std::vector<double> values;
    // The power of ten is drawn evenly, so tiny and huge values are equally common. It stays below
    // 15, which keeps the values under 1e15, where cells turn to the exponent form that
    // ReferenceCell does not write.
    std::uniform_real_distribution<double> exponent(-12, 15);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200000; ++i)
        values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    // Exact ties in binary (k / 32, k / 64, ...), which round to even, and
    // values a unit of the last place either side of them.
    for (int k = -2000; k <= 2000; ++k)
        for (const double step : {1.0 / 32, 1.0 / 64, 1.0 / 2048, 0.05, 0.25, 0.5}) {
            // For k = 1 and 1 / 32 the value is exactly 0.03125, halfway between 0.0312 and
            // 0.0313, and the even 0.0312 is right. The double nearest 0.05 lies a little above
            // it, so at one decimal it rounds up to 0.1. Scaling by 10000 and rounding could get
            // such cases wrong.
            const double tie = k * step;
            values.insert(values.end(), {tie, std::nextafter(tie, 1e300),
                                         std::nextafter(tie, -1e300), tie + 1e6, -tie - 1e11});
        }
    for (const double value : values)
        for (const int decimals : {1, 4})
            ASSERT_EQ(PathTable::Cell(value, decimals, ","), ReferenceCell(value, decimals, ","))
                << value << " with " << decimals;
}

TEST(PathTable, CellsBeyondTheDecimalsOfADoubleAreInExponentForm) {
    struct Case {
        double value;
        const char* text;
    };
    // Near 1e15 doubles are 0.125 apart, so 999999999999999.9 is really ...999.875 and all its
    // decimals are shown. From 1e15 on the exponent form takes over, with the given separator in
    // it.
    const Case cases[] = {
        {999999999999999.9, "999999999999999,8750"},
        {1e15, "1E+15"},
        {-2.5e20, "-2,5E+20"},
        {1.7e308, "1,7E+308"},
        {std::nan(""), "NAN"},
        {HUGE_VAL, "INF"},
        {-HUGE_VAL, "-INF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathTable::Cell(c.value, 4, ","), c.text) << c.value;
}

TEST(PathTable, ReadBackThePathIsUniformInOxyAndTheSameDistanceInBoth) {
    const std::int64_t steps = 80;
    const auto rows =
        ReadBack(PathTable::Text(Slanted, steps, 0.1, PolishSeparator()), PolishSeparator());
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(steps + 1));
    // Every value is off by at most half a unit of its fourth decimal.
    const double rounding = 0.00005;
    // The line is drawn through the rounded first and last rows, not through Slanted, so the table
    // is tested against itself.
    const auto& first = rows.front();
    const auto& last = rows.back();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto& row = rows[k];
        ASSERT_EQ(row.size(), 6U);
        EXPECT_NEAR(row[0], 0.1 * static_cast<double>(k), 1e-9);
        // On the line from the first to the last point, k steps of equal length along.
        const double share = static_cast<double>(k) / steps;
        // The cell and the interpolated ends are each off by at most one rounding, two together.
        // For the distance below, two rounded coordinates add up to 1.42 roundings to the one in
        // r, so three cover both.
        EXPECT_NEAR(row[1], first[1] + share * (last[1] - first[1]), 3 * rounding) << k;
        EXPECT_NEAR(row[2], first[2] + share * (last[2] - first[2]), 3 * rounding) << k;
        EXPECT_NEAR(row[5], std::hypot(row[3], row[4]), 3 * rounding) << k;
        EXPECT_NEAR(row[5], std::hypot(row[1], row[2]), 3 * rounding) << k;
    }
    // The turned place really turns: by now O'x'y' has turned by 5.6 rad.
    EXPECT_GT(std::hypot(last[3] - last[1], last[4] - last[2]), 1.0);
}

TEST(PathTable, ExtremeParametersGiveShortCellsAndNoCrash) {
    // At t = 2 a speed of 1.7e308 already carries the point beyond the largest double, so
    // infinities and NaN can reach the cells; 1e-320 tries the other end, below the normal
    // doubles.
    const MotionParameters cases[] = {
        {1.7e308, 1.7e308, 1.7e308, 1.7e308, 1.7e308},
        {-1.7e308, 1.7e308, -1.7e308, 1.7e308, -1.7e308},
        {1e300, -1e300, 1e300, -1e300, 0},
        {0, 0, 0, 0, 1.7e308},
        {5, 0, 1e-320, -1e-320, 1e-320},
    };
    // The forms allowed: up to 16 digits with optional decimals, one digit with an exponent of two
    // or three digits, NAN, or INF with or without a minus. This rules out a plain number hundreds
    // of digits long.
    const QRegularExpression cell(
        QStringLiteral(R"(^(-?\d{1,16}(,\d+)?|-?\d(,\d+)?E[+-]\d{2,3}|NAN|-?INF)$)"));
    for (const MotionParameters& p : cases) {
        const QStringList lines = Lines(PathTable::Text(p, 20, 0.1, QStringLiteral(",")));
        ASSERT_EQ(lines.size(), 22);
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const QStringList cells = lines[k].split(u'\t');
            ASSERT_EQ(cells.size(), 6);
            for (const QString& text : cells)
                EXPECT_TRUE(cell.match(text).hasMatch()) << text.toStdString();
        }
    }
}

} // namespace
