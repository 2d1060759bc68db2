#include "CoveredStrips.h"

#include <gtest/gtest.h>

namespace {

// The designed chart from -10 to 10 both ways: the border on columns 35 and
// 445 and rows 32 and 442, the origin at column 240 and row 237.
ChartMapping Designed(int scale = 1) {
    return ChartMapping(460 * scale, 474 * scale, Scaled(ChartRims{}, scale),
                        {-10.0, 10.0, -10.0, 10.0});
}

TCrossHair Hair(TCrossHairMode mode, TPenStyle style = psSolid, std::uint8_t width = 1,
                double x = 0.0, double y = 0.0) {
    return {mode, clBlack, style, width, x, y};
}

TEST(CoveredStrips, TheBorderAndASolidCrosshairCoverTheirLinesAndNothingBeside) {
    const CoveredStrips strips(Designed(), Hair(chBoth), 1);
    for (const int column : {35, 240, 445})
        EXPECT_TRUE(strips.CoversColumns(column, column)) << column;
    for (const int row : {32, 237, 442})
        EXPECT_TRUE(strips.CoversRows(row, row)) << row;
    for (const int beside : {34, 36, 239, 241, 444, 446})
        EXPECT_FALSE(strips.CoversColumns(beside, beside)) << beside;
    for (const int beside : {31, 33, 236, 238, 441, 443})
        EXPECT_FALSE(strips.CoversRows(beside, beside)) << beside;
    // A block wider than the line it lies on shows beside it.
    EXPECT_FALSE(strips.CoversColumns(240, 241));
    EXPECT_FALSE(strips.CoversRows(236, 237));
}

TEST(CoveredStrips, ACrosshairCoversOnlyWhatItPaints) {
    struct Case {
        const char* name;
        TCrossHair hair;
        bool column240;
        bool row237;
    };
    const Case cases[] = {
        {"off", Hair(chOff), false, false},
        {"vertical only", Hair(chVert), true, false},
        {"horizontal only", Hair(chHoriz), false, true},
        {"dotted", Hair(chBoth, psDot), false, false},
        {"dashed", Hair(chBoth, psDash), false, false},
        {"on the border, where it is not painted", Hair(chBoth, psSolid, 1, -10.0, -10.0), false,
         false},
    };
    for (const Case& c : cases) {
        const CoveredStrips strips(Designed(), c.hair, 1);
        EXPECT_EQ(strips.CoversColumns(240, 240), c.column240) << c.name;
        EXPECT_EQ(strips.CoversRows(237, 237), c.row237) << c.name;
        EXPECT_TRUE(strips.CoversColumns(35, 35)) << c.name; // the border, always
        EXPECT_TRUE(strips.CoversRows(442, 442)) << c.name;
    }
}

TEST(CoveredStrips, WideCrosshairsAndDenseScreensCoverTheirWholeBlocks) {
    // Three pixels wide: a pixel each side of its line.
    const CoveredStrips wide(Designed(), Hair(chBoth, psSolid, 3), 1);
    EXPECT_TRUE(wide.CoversColumns(239, 241));
    EXPECT_FALSE(wide.CoversColumns(238, 240));
    EXPECT_FALSE(wide.CoversColumns(240, 242));
    EXPECT_TRUE(wide.CoversRows(236, 238));

    // Twice the density: two device pixels to each of the border and the line.
    const CoveredStrips dense(Designed(2), Hair(chBoth), 2);
    EXPECT_TRUE(dense.CoversColumns(70, 71));
    EXPECT_FALSE(dense.CoversColumns(70, 72));
    EXPECT_TRUE(dense.CoversColumns(480, 481));
    EXPECT_FALSE(dense.CoversColumns(479, 480));
    EXPECT_TRUE(dense.CoversRows(474, 475));
    EXPECT_FALSE(dense.CoversRows(476, 476));
}

TEST(CoveredStrips, NothingIsCoveredWhereNothingMaps) {
    const ChartMapping empty(460, 474, ChartRims{}, {0.0, 0.0, 0.0, 10.0});
    ASSERT_FALSE(empty.Valid());
    const CoveredStrips strips(empty, Hair(chBoth), 1);
    EXPECT_FALSE(strips.CoversColumns(35, 35));
    EXPECT_FALSE(strips.CoversRows(32, 32));
}

} // namespace
