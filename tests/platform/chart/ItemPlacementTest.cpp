#include "ChartFixture.h"
#include "TPlotChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Where items land in the picture, with the expected pixels worked out here
// from the chart's placement rule rather than by the chart's own code: a
// point (x, y) lies at column 35 + (x - loX) * 410 / (hiX - loX) and row
// 442 - (y - loY) * 410 / (hiY - loY), rounded to the nearest pixel with an
// exact half going to the even neighbour.
namespace {

constexpr QRgb Red = 0xFFFF0000u;

int NearestEven(double position) {
    const double below = std::floor(position);
    const double fraction = position - below;
    if (fraction < 0.5)
        return static_cast<int>(below);
    if (fraction > 0.5)
        return static_cast<int>(below) + 1;
    return static_cast<int>(std::fmod(below, 2.0) == 0.0 ? below : below + 1);
}

struct View {
    const char* name;
    double loX, hiX, loY, hiY;
    TXAxisPos xAxis;
    // Data places chosen so that several land on exact halves of a pixel.
    double discX, discY; // a filled disc
    double lineX;        // a vertical line from y = lineFromY to lineToY
    double lineFromY, lineToY;
    double rowY; // a horizontal line from x = rowFromX to rowToX
    double rowFromX, rowToX;

    int Column(double x) const { return NearestEven(35 + (x - loX) * 410 / (hiX - loX)); }
    int Row(double y) const { return NearestEven(442 - (y - loY) * 410 / (hiY - loY)); }
};

class ItemPlacement : public ::testing::TestWithParam<View> {
protected:
    std::unique_ptr<TPlotChart> ChartIn(const View& v) {
        auto chart = DesignedChart();
        chart->SetRangeHiX(v.hiX);
        chart->SetRangeLoX(v.loX);
        chart->SetRangeHiY(v.hiY);
        chart->SetRangeLoY(v.loY);
        chart->SetXAxisPos(v.xAxis);
        chart->SetDataColor(clRed);
        return chart;
    }
};

TEST_P(ItemPlacement, MarksAndLinesLieOnTheRoundedPixels) {
    const View& v = GetParam();
    auto chart = ChartIn(v);
    chart->AddMarkItem(v.discX, v.discY, 24);
    chart->AddLineItem(v.lineX, v.lineFromY, v.lineX, v.lineToY);
    chart->AddLineItem(v.rowFromX, v.rowY, v.rowToX, v.rowY);
    chart->Redraw();
    const QImage& p = chart->Picture();
    const auto red = [&](int x, int y) { return PixelAt(p, x, y) == Red; };

    // The disc fills the 7 pixels across its centre pixel and nothing beyond.
    const int cx = v.Column(v.discX);
    const int cy = v.Row(v.discY);
    for (int d = -3; d <= 3; ++d) {
        EXPECT_TRUE(red(cx + d, cy)) << cx + d << "," << cy;
        EXPECT_TRUE(red(cx, cy + d)) << cx << "," << cy + d;
    }
    EXPECT_FALSE(red(cx - 4, cy));
    EXPECT_FALSE(red(cx + 4, cy));
    EXPECT_FALSE(red(cx, cy - 4));
    EXPECT_FALSE(red(cx, cy + 4));

    // The vertical line covers its column from end to end, and only it.
    const int column = v.Column(v.lineX);
    const int top = v.Row(std::max(v.lineFromY, v.lineToY));
    const int bottom = v.Row(std::min(v.lineFromY, v.lineToY));
    for (int y = top; y <= bottom; ++y) {
        EXPECT_TRUE(red(column, y)) << column << "," << y;
        EXPECT_FALSE(red(column - 1, y) || red(column + 1, y)) << "beside the line at row " << y;
    }
    EXPECT_FALSE(red(column, top - 1));
    EXPECT_FALSE(red(column, bottom + 1));

    // The horizontal line likewise along its row.
    const int row = v.Row(v.rowY);
    const int left = v.Column(std::min(v.rowFromX, v.rowToX));
    const int right = v.Column(std::max(v.rowFromX, v.rowToX));
    for (int x = left; x <= right; ++x) {
        EXPECT_TRUE(red(x, row)) << x << "," << row;
        EXPECT_FALSE(red(x, row - 1) || red(x, row + 1)) << "beside the line at column " << x;
    }
    EXPECT_FALSE(red(left - 1, row));
    EXPECT_FALSE(red(right + 1, row));
}

// A text's anchor is placed by the same rule: anchored on an exact half it
// looks exactly as anchored on the even pixel next to it, and not as on the
// odd one.
TEST_P(ItemPlacement, TextAnchorsRoundLikeEveryOtherItem) {
    const View& v = GetParam();
    const double anchorColumn = 35 + (v.discX - v.loX) * 410 / (v.hiX - v.loX);
    const double anchorRow = 442 - (v.discY - v.loY) * 410 / (v.hiY - v.loY);
    ASSERT_EQ(anchorColumn - std::floor(anchorColumn), 0.5) << "the view's disc lies on a half";
    ASSERT_EQ(anchorRow - std::floor(anchorRow), 0.5);
    const auto dataX = [&](int column) { return v.loX + (column - 35) * (v.hiX - v.loX) / 410; };
    const auto dataY = [&](int row) { return v.loY + (442 - row) * (v.hiY - v.loY) / 410; };
    const auto picture = [&](double x, double y) {
        auto chart = ChartIn(v);
        chart->AddTextItem(x, y, 8, QStringLiteral("Y'"));
        chart->Redraw();
        return chart->Picture();
    };
    const int evenColumn = v.Column(v.discX);
    const int evenRow = v.Row(v.discY);
    const int oddColumn = evenColumn == std::floor(anchorColumn) ? evenColumn + 1 : evenColumn - 1;
    const int oddRow = evenRow == std::floor(anchorRow) ? evenRow + 1 : evenRow - 1;
    const QImage onHalf = picture(v.discX, v.discY);
    EXPECT_EQ(onHalf, picture(dataX(evenColumn), dataY(evenRow)));
    EXPECT_NE(onHalf, picture(dataX(oddColumn), dataY(evenRow)));
    EXPECT_NE(onHalf, picture(dataX(evenColumn), dataY(oddRow)));
}

// A text is cut at the plotting area's edge like every other item: one
// anchored on a border line paints nothing into the margin beyond it.
TEST_P(ItemPlacement, TextsAreCutAtThePlottingArea) {
    const View& v = GetParam();
    auto chart = ChartIn(v);
    const double midX = (v.loX + v.hiX) / 2;
    const double midY = (v.loY + v.hiY) / 2;
    chart->AddTextItem(v.loX, midY, 8, QStringLiteral("MMMM"));
    chart->AddTextItem(v.hiX, midY, 8, QStringLiteral("MMMM"));
    chart->AddTextItem(midX, v.hiY, 8, QStringLiteral("MMMM"));
    chart->AddTextItem(midX, v.loY, 8, QStringLiteral("MMMM"));
    chart->Redraw();
    const QImage& p = chart->Picture();
    int inside = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const bool inArea = x >= 35 && x <= 445 && y >= 32 && y <= 442;
            if (!Reddish(PixelAt(p, x, y)))
                continue;
            EXPECT_TRUE(inArea) << "text in the margin at " << x << "," << y;
            inside += inArea;
        }
    }
    EXPECT_GT(inside, 40) << "the inner halves of the texts show";
}

INSTANTIATE_TEST_SUITE_P(
    Views, ItemPlacement,
    ::testing::Values(
        // The discs (and the texts in their place) lie on exact halves whose
        // lower neighbour is even, where rounding half up would differ. No
        // item crosses another or the crosshair, which is drawn over them.
        // 41 pixels a unit: x = 3.5 is column 178.5, y = 1.5 row 380.5.
        View{"Corner", 0, 10, 0, 10, xapBottom, 3.5, 1.5, 1.5, 1, 9, 7.5, 2, 8.5},
        View{"TopScale", 0, 10, -10, 0, xapTop, 5.5, -2.5, 3.5, -8, -1, -9.5, 1.5, 9},
        // 20.5 pixels a unit: x = -3 is column 178.5, x = 5 column 342.5.
        View{"Centred", -10, 10, -10, 10, xapBottom, -3, -3, 5, 1, 7, -9, 1, 9}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
