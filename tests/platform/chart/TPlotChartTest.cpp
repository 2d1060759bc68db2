#include "TPlotChart.h"
#include "ChartFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000u;
constexpr QRgb White = 0xFFFFFFFFu;
constexpr QRgb Red = 0xFFFF0000u;

struct FrameCase {
    const char* name;
    double loX, hiX, loY, hiY;
    TXAxisPos xAxis;
    std::vector<int> numberedColumns;
    std::vector<int> shortColumns; // a sample of short-tick columns
    std::vector<int> numberedRows;
    int crossRow; // row of the crosshair's horizontal line, or -1 when not drawn
};

class ChartFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ChartFrame, MatchesTheDesignedPicture) {
    const FrameCase& c = GetParam();
    auto chart = DesignedChart();
    chart->SetRangeHiX(c.hiX);
    chart->SetRangeLoX(c.loX);
    chart->SetRangeHiY(c.hiY);
    chart->SetRangeLoY(c.loY);
    chart->SetXAxisPos(c.xAxis);
    chart->Redraw();
    const QImage& p = chart->Picture();
    ASSERT_EQ(p.size(), QSize(460, 474));
    const QRgb wind = chart->WindColor() | 0xFF000000u;

    // Border lines at the range ends, interior white away from the crosshair.
    for (int i = 32; i <= 442; i += 41) {
        EXPECT_EQ(PixelAt(p, 35, i), Black);
        EXPECT_EQ(PixelAt(p, 445, i), Black);
    }
    for (int i = 35; i <= 445; i += 41) {
        EXPECT_EQ(PixelAt(p, i, 32), Black);
        EXPECT_EQ(PixelAt(p, i, 442), Black);
    }
    EXPECT_EQ(PixelAt(p, 100, 100), White);
    EXPECT_EQ(PixelAt(p, 36, 33), White);
    EXPECT_EQ(PixelAt(p, 444, 441), White);

    // Margins in the window colour (corners and the gaps between scale and edge).
    for (auto [x, y] : {std::pair{0, 473}, {459, 0}, {459, 473}, {452, 237}, {34, 40}})
        EXPECT_EQ(PixelAt(p, x, y), wind) << x << "," << y;

    // x ticks: numbered 7 pixels long, short 4, below or above the border.
    const bool bottom = c.xAxis == xapBottom;
    const int step = bottom ? 1 : -1;
    const int edge = bottom ? 442 : 32;
    for (int column : c.numberedColumns) {
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(PixelAt(p, column, edge + step * k), Black) << column << " " << k;
        EXPECT_NE(PixelAt(p, column, edge + step * 8), Black) << column;
        // Its number lies beyond the tick.
        const int near = edge + step * 9;
        const int far = edge + step * 22;
        EXPECT_GT(
            CountInked(p, column - 12, std::min(near, far), column + 12, std::max(near, far), wind),
            5)
            << column;
    }
    for (int column : c.shortColumns) {
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(PixelAt(p, column, edge + step * k), Black) << column;
        EXPECT_NE(PixelAt(p, column, edge + step * 5), Black) << column;
    }
    // No tick between ticks.
    EXPECT_NE(PixelAt(p, c.shortColumns.front() + 2, edge + step), Black);

    // y ticks pointing left, with their numbers to the left.
    for (int row : c.numberedRows) {
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(PixelAt(p, 35 - k, row), Black) << row;
        EXPECT_NE(PixelAt(p, 28, row), Black) << row;
        EXPECT_GT(CountInked(p, 0, row - 6, 27, row + 6, wind), 5) << row;
    }

    // Axis names: X centred one line beyond the numbers, Y at the left border
    // above the area (scale at the bottom) or below it (scale at the top).
    const int nameNear = bottom ? 462 : 0;
    const int nameFar = bottom ? 473 : 11;
    EXPECT_GT(CountInked(p, 230, nameNear, 250, nameFar, wind), 3);
    EXPECT_EQ(CountInked(p, 36, nameNear, 200, nameFar, wind), 0);
    const int yNameTop = bottom ? 17 : 444;
    EXPECT_GT(CountInked(p, 35, yNameTop, 45, yNameTop + 14, wind), 3);
    EXPECT_EQ(CountInked(p, 60, yNameTop, 200, yNameTop + 14, wind), 0);

    // The crosshair crosses only inside the area.
    if (c.crossRow >= 0) {
        for (int x = 36; x <= 444; x += 17)
            EXPECT_EQ(PixelAt(p, x, c.crossRow), Black) << x;
        EXPECT_EQ(PixelAt(p, 240, 40), Black);
    } else {
        EXPECT_EQ(PixelAt(p, 36, 200), White);
        EXPECT_EQ(PixelAt(p, 200, 441), White);
        EXPECT_EQ(PixelAt(p, 200, 33), White);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ChartFrame,
                         ::testing::Values(FrameCase{"Corner",
                                                     0,
                                                     10,
                                                     0,
                                                     10,
                                                     xapBottom,
                                                     {35, 117, 199, 281, 363, 445},
                                                     {56, 76, 96, 424},
                                                     {442, 360, 278, 196, 114, 32},
                                                     -1},
                                           FrameCase{"TopScale",
                                                     0,
                                                     10,
                                                     -10,
                                                     0,
                                                     xapTop,
                                                     {35, 117, 199, 281, 363, 445},
                                                     {56, 76, 96, 424},
                                                     {442, 360, 278, 196, 114, 32},
                                                     -1},
                                           FrameCase{"Centred",
                                                     -10,
                                                     10,
                                                     -10,
                                                     10,
                                                     xapBottom,
                                                     {35, 138, 240, 342, 445},
                                                     {56, 76, 96, 424},
                                                     {442, 340, 237, 134, 32},
                                                     237}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TPlotChart, EmptyNamesAreNotDrawn) {
    auto chart = DesignedChart();
    chart->SetIdAbscissa(QString());
    chart->SetIdOrdinate(QString());
    chart->Redraw();
    const QRgb wind = chart->WindColor();
    EXPECT_EQ(CountInked(chart->Picture(), 36, 462, 444, 473, wind), 0);
    EXPECT_EQ(CountInked(chart->Picture(), 35, 0, 459, 24, wind), 0);
}

TEST(TPlotChart, RotatedLineFollowsTheMapping) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    const double a = 0.4;
    chart->AddLineItem(0, 0, 20 * std::cos(a), 20 * std::sin(a));
    chart->Redraw();
    const QImage& p = chart->Picture();
    // The ends map to (35, 442) and (790.27, 122.67), rounded to (790, 123).
    // One red pixel per column (the line is shallow), within rounding of the
    // line between those pixels; the part beyond the area is cut off.
    for (int x = 36; x < 445; ++x) {
        const double ideal = 442.0 - (x - 35) * (442.0 - 123.0) / (790.0 - 35.0);
        int found = -1;
        for (int y = 33; y < 442; ++y)
            if (PixelAt(p, x, y) == Red) {
                EXPECT_EQ(found, -1) << "two red pixels in column " << x;
                found = y;
            }
        if (ideal < 441.5) { // not on the bottom border, which is drawn over it
            EXPECT_LE(std::abs(found - ideal), 0.5 + 1e-9) << x;
        }
    }
    // The last column inside, 409 of the 755 steps: 442 - 172.8.
    EXPECT_EQ(PixelAt(p, 444, 269), Red);
    for (int y = 0; y < 474; ++y)
        for (int x : {446, 450, 459})
            EXPECT_NE(PixelAt(p, x, y), Red);
}

TEST(TPlotChart, DottedLineLeavesItsGapsUnpainted) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->SetPenStyle(psDot);
    chart->AddLineItem(1, 5, 3, 5); // columns 76 to 158 on row 237
    chart->Redraw();
    const QImage& p = chart->Picture();
    for (int x = 76; x <= 158; ++x)
        EXPECT_EQ(PixelAt(p, x, 237), (x - 76) % 2 == 0 ? Red : White) << x;
    EXPECT_EQ(PixelAt(p, 75, 237), White);
    EXPECT_EQ(PixelAt(p, 159, 237), White);
}

TEST(TPlotChart, LineWithBothEndsOnOnePixelIsThatPixel) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->AddLineItem(5, 5, 5.001, 5.001);
    chart->Redraw();
    EXPECT_EQ(CountInked(chart->Picture(), 36, 33, 444, 441, White), 1);
    EXPECT_EQ(PixelAt(chart->Picture(), 240, 237), Red);
}

TEST(TPlotChart, MarksAreSevenPixelCirclesAndCode48ShowsNothing) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->AddMarkItem(2, 5, 17); // centre (117, 237)
    chart->AddMarkItem(6, 5, 24); // centre (281, 237)
    chart->AddMarkItem(8, 5, 48); // centre (363, 237)
    chart->Redraw();
    const QImage& p = chart->Picture();
    EXPECT_EQ(PixelAt(p, 117, 237), White);
    EXPECT_EQ(PixelAt(p, 114, 237), Red);
    EXPECT_EQ(PixelAt(p, 120, 237), Red);
    EXPECT_EQ(PixelAt(p, 117, 234), Red);
    EXPECT_EQ(PixelAt(p, 117, 240), Red);
    EXPECT_EQ(CountInked(p, 114, 234, 120, 240, White), 16);
    EXPECT_EQ(PixelAt(p, 281, 237), Red);
    EXPECT_EQ(CountInked(p, 278, 234, 284, 240, White), 37);
    EXPECT_EQ(CountInked(p, 100, 225, 444, 250, White), 16 + 37);
}

TEST(TPlotChart, BorderIsDrawnOverAnItemThatCrossesIt) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->AddLineItem(-5, 5, 15, 5);
    chart->AddMarkItem(0, 5, 24);
    chart->Redraw();
    const QImage& p = chart->Picture();
    EXPECT_EQ(PixelAt(p, 35, 237), Black);
    EXPECT_EQ(PixelAt(p, 445, 237), Black);
    EXPECT_EQ(PixelAt(p, 36, 237), Red);
    EXPECT_EQ(PixelAt(p, 444, 237), Red);
    EXPECT_NE(PixelAt(p, 33, 237), Red);
    EXPECT_NE(PixelAt(p, 446, 237), Red);
    EXPECT_NE(PixelAt(p, 34, 236), Red); // the disc's left half is cut off
}

TEST(TPlotChart, TextItemsAreCentredOnTheirAnchor) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->AddTextItem(5, 5, 8, QStringLiteral("MMMM"));
    chart->Redraw();
    const QImage& p = chart->Picture();
    // Transparent: over a black band, nothing of the text's box turns white.
    auto banded = DesignedChart();
    banded->SetDataColor(clBlack);
    for (int k = -8; k <= 8; ++k)
        banded->AddLineItem(3, 5 + k / 41.0, 7, 5 + k / 41.0); // rows 229 to 245
    banded->SetDataColor(clRed);
    banded->AddTextItem(5, 5, 8, QStringLiteral("MMMM"));
    banded->Redraw();
    EXPECT_EQ(CountInked(banded->Picture(), 200, 229, 280, 245, White),
              (280 - 200 + 1) * (245 - 229 + 1));
    int left = 460, right = -1, top = 474, bottom = -1;
    for (int y = 33; y < 442; ++y)
        for (int x = 36; x < 445; ++x)
            if (PixelAt(p, x, y) != White) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2.0 - 240), 2.0);
    EXPECT_LE(std::abs((top + bottom) / 2.0 - 237), 3.0);
}

TEST(TPlotChart, TextsKeepFifteenCharacters) {
    auto chart = DesignedChart();
    chart->AddTextItem(0, 0, 8, QStringLiteral("0123456789abcdefghij"));
    EXPECT_EQ(chart->LastItem()->Text, QStringLiteral("0123456789abcde"));
    chart->LastItem().SetText(QStringLiteral("ąęśćżźńół0123456789"));
    EXPECT_EQ(chart->LastItem()->Text, QStringLiteral("ąęśćżźńół012345"));
}

TEST(TPlotChart, NewItemsTakeTheCurrentDrawingSettings) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->SetPenStyle(psDot);
    chart->SetLineWidth(3);
    chart->SetClassDefault(2);
    chart->AddLineItem(0, 0, 1, 1);
    chart->SetDataColor(clBlack);
    const ChartItem& item = *chart->LastItem();
    EXPECT_EQ(item.Color, clRed);
    EXPECT_EQ(item.PenStyle, psDot);
    EXPECT_EQ(item.LineWidth, 3);
    EXPECT_EQ(item.Layer, 2);
    EXPECT_EQ(item.Kind, ItemKind::Line);
}

TEST(TPlotChart, LastAndDropOnEmptyAndFullLists) {
    auto chart = DesignedChart();
    EXPECT_FALSE(chart->LastItem());
    chart->DropLastItem(); // nothing to drop: no effect
    EXPECT_EQ(chart->ItemCount(), 0u);

    chart->AddMarkItem(1, 1, 17);
    const ChartItemHandle first = chart->LastItem();
    for (int i = 0; i < 1000; ++i)
        chart->AddLineItem(i, 0, i, 1);
    EXPECT_EQ(chart->LastItem()->X1, 999.0);
    // The first handle still names the first item after many appends.
    first.SetPoint1(2, 3);
    EXPECT_EQ(chart->Item(0).X1, 2.0);
    EXPECT_EQ(chart->Item(0).Y1, 3.0);
    while (chart->LastItem() != first)
        chart->DropLastItem();
    EXPECT_EQ(chart->ItemCount(), 1u);
    chart->DropLastItem();
    EXPECT_FALSE(chart->LastItem());
}

// Items dropped stay as they were, in order after the list, until an item is
// added, however the drops came; taken back, they are the list's again.
TEST(TPlotChart, DroppedItemsAreKeptUntilAnItemIsAdded) {
    auto chart = DesignedChart();
    const auto add = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            chart->AddLineItem(i, 0, i, 1);
    };
    const auto keptX = [&] {
        std::vector<double> x;
        for (std::size_t i = 0; i < chart->KeptItemCount(); ++i)
            x.push_back(chart->KeptItem(i).X1);
        return x;
    };
    add(0, 10);
    EXPECT_EQ(chart->KeptItemCount(), 0u);
    chart->DropItemsFrom(7);
    chart->DropLastItem();
    chart->DropItemsFrom(8); // beyond the list: nothing
    chart->DropItemsFrom(4);
    EXPECT_EQ(chart->ItemCount(), 4u);
    EXPECT_EQ(keptX(), (std::vector<double>{4, 5, 6, 7, 8, 9}));

    chart->TakeBackKeptItems(2);
    EXPECT_EQ(chart->ItemCount(), 6u);
    EXPECT_EQ(chart->LastItem()->X1, 5.0);
    EXPECT_EQ(keptX(), (std::vector<double>{6, 7, 8, 9}));
    chart->TakeBackKeptItems(100); // no more than are kept
    EXPECT_EQ(chart->ItemCount(), 10u);
    EXPECT_EQ(chart->LastItem()->X1, 9.0);
    EXPECT_EQ(chart->KeptItemCount(), 0u);

    chart->DropItemsFrom(5);
    add(20, 21); // written over the first kept item
    EXPECT_EQ(chart->KeptItemCount(), 0u);
    chart->TakeBackKeptItems(3);
    EXPECT_EQ(chart->ItemCount(), 6u);
    EXPECT_EQ(chart->LastItem()->X1, 20.0);

    chart->DropItemsFrom(2);
    chart->ReleaseDroppedItems();
    EXPECT_EQ(chart->KeptItemCount(), 0u);
    EXPECT_EQ(chart->ItemCount(), 2u);
}

TEST(TPlotChart, EditsThroughHandlesShowOnTheNextRedrawOnly) {
    auto chart = DesignedChart();
    chart->AddMarkItem(5, 5, 48);
    const ChartItemHandle mark = chart->LastItem();
    chart->Redraw();
    mark.SetMarkCode(24);
    mark.SetColor(clRed);
    EXPECT_EQ(PixelAt(chart->Picture(), 240, 237), White);
    chart->Redraw();
    EXPECT_EQ(PixelAt(chart->Picture(), 240, 237), Red);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A redraw in which the items painted anew each time come back to the same
// place (as when only an arrow changes while the run stands still) must not
// repaint the screen where they lie, nor where they cross the cached ones.
TEST(TPlotChart, ARedrawInWhichNothingMovedRepaintsNothing) {
    auto chart = DesignedChart();
    chart->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
    chart->SetDataColor(clRed);
    chart->AddLineItem(1, 1, 9, 9); // below the cached items, edited every time
    const ChartItemHandle turning = chart->LastItem();
    for (int i = 0; i < 100; ++i) // more than the cache takes off item by item
        chart->AddLineItem(1, 9 - i * 0.08, 9, 1 + i * 0.08);
    const auto redraw = [&](double end) {
        turning.SetPoint2(9, 0); // edited, so painted anew, but back in place
        turning.SetPoint2(9, end);
        chart->Redraw();
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 10; ++i)
        redraw(9); // lets the cache settle
    PaintCounter counter(*chart);
    for (int i = 0; i < 3; ++i)
        redraw(9);
    EXPECT_EQ(counter.paints, 0);
    redraw(8);
    EXPECT_GT(counter.paints, 0) << "a moved line is repainted";
}

TEST(TPlotChart, RangeSettersKeepTheMinimumSpan) {
    auto chart = DesignedChart();
    chart->SetRangeHiY(0); // the lower bound is 0: it moves below
    EXPECT_EQ(chart->RangeHiY(), 0.0);
    EXPECT_EQ(chart->RangeLoY(), -1e-10);
    chart->SetRangeLoY(-10);
    EXPECT_EQ(chart->RangeLoY(), -10.0);
    EXPECT_EQ(chart->RangeHiY(), 0.0);

    chart->SetRangeLoX(20); // above the upper bound: no swap, the upper one follows
    EXPECT_EQ(chart->RangeLoX(), 20.0);
    EXPECT_EQ(chart->RangeHiX(), 20.0 + 1e-10);
    chart->SetRangeHiX(30);
    EXPECT_EQ(chart->RangeLoX(), 20.0);
    EXPECT_EQ(chart->RangeHiX(), 30.0);
    chart->SetRangeHiX(25); // far enough: nothing else moves
    EXPECT_EQ(chart->RangeLoX(), 20.0);

    // Where 1e-10 is lost in the rounding, the other bound still moves off.
    chart->SetRangeHiX(1e7);
    chart->SetRangeLoX(1e7);
    EXPECT_LT(chart->RangeLoX(), chart->RangeHiX());
    chart->SetRangeLoY(-3e12);
    chart->SetRangeHiY(-3e12);
    EXPECT_LT(chart->RangeLoY(), chart->RangeHiY());
    chart->Redraw();
    EXPECT_TRUE(chart->DataAt(QPointF(200, 200))) << "the chart maps";
}

// A control too small for a layout pixel at its zoom has nothing to paint,
// and paints nothing: no painter on an empty picture, not a word from Qt.
// Shown before its first Redraw, at any zoom, the control is its margin colour.
TEST(TPlotChart, BeforeItsFirstPictureTheControlShowsTheMarginColour) {
    for (const double zoom : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(zoom);
        auto chart = DesignedChart();
        chart->SetWindColor(0xFF2040A0u);
        chart->SetZoom(zoom);
        const QImage shown = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int other = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                other += shown.pixel(x, y) != 0xFF2040A0u;
        EXPECT_EQ(other, 0);
    }
}

TEST(TPlotChart, AControlSmallerThanALayoutPixelPaintsNothing) {
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            warnings += type != QtDebugMsg;
        });
    auto chart = DesignedChart();
    chart->AddLineItem(0, 0, 10, 10);
    chart->resize(3, 3);
    chart->SetZoom(8);
    chart->Redraw();
    qInstallMessageHandler(before);
    EXPECT_TRUE(chart->Picture().isNull());
    EXPECT_EQ(warnings, 0);
}

TEST(TPlotChart, AnyCoordinatesDrawWhatFallsInsideOrNothing) {
    const double big = 1.7e308;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // Red pixels on the middle row: exactly so many, at least so many (where
    // a text at the far end adds some of its own), or only what a text
    // near the middle can add.
    enum Count { Exactly, AtLeast, TextOnly };
    struct Line {
        double x1, y1, x2, y2;
        Count count;
        int redOnRow237;
    };
    const std::vector<Line> lines{
        {-big, 5, big, 5, Exactly, 409},
        {big, 5, -big, 5, Exactly, 409},
        {-inf, 5, inf, 5, Exactly, 0},
        {nan, 5, 5, 5, TextOnly, 0},
        {5, nan, 5, 5, TextOnly, 0},
        {big, big, -big, -big, Exactly, 0},
        {tiny, 5, 5, 5, AtLeast, 205},
        {big, -big, big, big, Exactly, 0},
        {-big, -big, -big, big, Exactly, 0},
        {5, 5, 5, big, Exactly, 7}, // the disc's middle row; the line goes up
        {-1e300, 5, 1e-300, 5, TextOnly, 0},
    };
    for (const Line& line : lines) {
        auto chart = DesignedChart();
        chart->SetDataColor(clRed);
        chart->AddLineItem(line.x1, line.y1, line.x2, line.y2);
        chart->AddMarkItem(line.x1, line.y1, 24);
        chart->AddTextItem(line.x2, line.y2, 8, QStringLiteral("Y"));
        chart->Redraw();
        const QImage& p = chart->Picture();
        int red = 0;
        for (int x = 36; x < 445; ++x)
            red += PixelAt(p, x, 237) == Red;
        if (line.count == Exactly)
            EXPECT_EQ(red, line.redOnRow237) << line.x1 << " " << line.x2;
        else if (line.count == AtLeast)
            EXPECT_GE(red, line.redOnRow237) << line.x1 << " " << line.x2;
        else
            EXPECT_LE(red, 8) << line.x1 << " " << line.x2;
        EXPECT_EQ(PixelAt(p, 35, 237), Black);
        if (line.y2 == big && line.x1 == 5) {
            for (int y = 33; y < 234; ++y) // from the top border down to the disc
                EXPECT_EQ(PixelAt(p, 240, y), Red) << y;
        }
    }
    // Ranges themselves at the edge of the doubles.
    auto chart = DesignedChart();
    chart->AddLineItem(0, 0, 1, 1);
    chart->SetRangeHiX(big);
    chart->SetRangeLoX(-big);
    chart->SetRangeHiY(nan);
    chart->Redraw();
    // No span to map the y range: no item, no crosshair and no x ticks (the
    // x span overflows the doubles).
    EXPECT_EQ(CountInked(chart->Picture(), 36, 33, 444, 441, White), 0);
    EXPECT_EQ(CountInked(chart->Picture(), 36, 443, 444, 449, chart->WindColor()), 0);
}

TEST(TPlotChart, ALineWithOneFarEndStillShowsItsVisiblePart) {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->AddLineItem(5, 5, 5 + 1e17, 5 + 1e16); // slope 0.1, the far end 4e18 pixels out
    chart->Redraw();
    // At column 404 the line is 16.4 pixels above row 237.
    EXPECT_EQ(PixelAt(chart->Picture(), 404, 221), Red);
    EXPECT_NE(PixelAt(chart->Picture(), 404, 220), Red);
    EXPECT_NE(PixelAt(chart->Picture(), 404, 222), Red);
}

TEST(TPlotChart, PointerIsACrossOverThePlottingAreaOnly) {
    auto chart = DesignedChart();
    chart->show();
    QTest::mouseMove(chart.get(), QPoint(200, 200));
    EXPECT_EQ(chart->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(chart.get(), QPoint(10, 460));
    EXPECT_EQ(chart->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
