/*
 * Checks the pointer reading of the chart: the data coordinates under the mouse, no reading
 * outside the plotting area, and a signal when the pointer moves or leaves. Mouse moves are
 * simulated in the chart's own pixels, and the reading is taken straight afterwards, with no
 * redraw in between.
 */
#include "ChartFixture.h"
#include "TPlotChart.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct View {
    double loX, hiX, loY, hiY;
};

void Show(TPlotChart& chart, const View& view) {
    chart.SetRangeHiX(view.hiX);
    chart.SetRangeLoX(view.loX);
    chart.SetRangeHiY(view.hiY);
    chart.SetRangeLoY(view.loY);
}

// As the window system tells a control that the pointer went elsewhere.
void Leave(TPlotChart& chart) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
}

// Rows grow downwards, so y counts up from row 442: pixel (117, 278) gives x = 82 / 41 = 2 and y =
// 164 / 41 = 4, or -10 + 4 = -6 when the range starts at -10.
TEST(ChartPointer, GivesTheDataCoordinatesOfThePixelUnderThePointer) {
    struct Case {
        View view;
        QPoint pixel;
        double x, y;
    };
    // The plotting area spans columns 35..445 and rows 32..442: 41 pixels a
    // unit over ten units, 20.5 over twenty.
    const Case cases[] = {
        {{0, 10, 0, 10}, {35, 442}, 0, 0},
        {{0, 10, 0, 10}, {445, 32}, 10, 10},
        {{0, 10, 0, 10}, {117, 278}, 2, 4},
        {{0, 10, -10, 0}, {117, 278}, 2, -6},
        {{0, 10, -10, 0}, {200, 100}, 165.0 / 41, -10 + 342.0 / 41},
        {{-10, 10, -10, 10}, {240, 237}, 0, 0},
        {{-10, 10, -10, 10}, {300, 400}, -10 + 265 / 20.5, -10 + 42 / 20.5},
    };
    auto chart = DesignedChart();
    chart->show();
    for (const Case& c : cases) {
        // One chart serves all cases, and the third and fourth share a pixel, so there only the
        // ranges change the expected reading.
        Show(*chart, c.view);
        QTest::mouseMove(chart.get(), c.pixel);
        const auto pointer = chart->Pointer();
        ASSERT_TRUE(pointer.has_value()) << c.pixel.x() << "," << c.pixel.y();
        EXPECT_EQ(pointer->pixel, c.pixel);
        EXPECT_DOUBLE_EQ(pointer->x, c.x) << c.pixel.x();
        EXPECT_DOUBLE_EQ(pointer->y, c.y) << c.pixel.y();
    }
}

TEST(ChartPointer, HasNoPlaceOutsideThePlottingArea) {
    auto chart = DesignedChart();
    chart->show();
    // The first four lie one pixel beyond each edge; the last two are in the margins' corners,
    // still on the control.
    for (QPoint outside : {QPoint(34, 200), QPoint(446, 200), QPoint(200, 31), QPoint(200, 443),
                           QPoint(10, 460), QPoint(459, 0)}) {
        // Back inside each time, so that the missing place is the result of this move out and not
        // left from the one before.
        QTest::mouseMove(chart.get(), QPoint(200, 200));
        ASSERT_TRUE(chart->Pointer().has_value());
        QTest::mouseMove(chart.get(), outside);
        EXPECT_FALSE(chart->Pointer().has_value()) << outside.x() << "," << outside.y();
    }
}

TEST(ChartPointer, FollowsTheRangesWhileThePointerRests) {
    auto chart = DesignedChart();
    chart->show();
    QTest::mouseMove(chart.get(), QPoint(117, 278));
    // The mouse is not moved again: y was 4 under the old range and must now read -6 at the same
    // pixel.
    Show(*chart, {0, 10, -10, 0});
    ASSERT_TRUE(chart->Pointer().has_value());
    EXPECT_DOUBLE_EQ(chart->Pointer()->y, -6);
}

TEST(ChartPointer, TellsOfEveryMoveAndOfLeaving) {
    auto chart = DesignedChart();
    chart->show();
    QSignalSpy moved(chart.get(), &TPlotChart::PointerMoved);
    QTest::mouseMove(chart.get(), QPoint(100, 100));
    QTest::mouseMove(chart.get(), QPoint(10, 100)); // over the margin: still on the control
    QTest::mouseMove(chart.get(), QPoint(101, 100));
    EXPECT_EQ(moved.count(), 3);
    // The pointer last rested inside the plotting area, so leaving takes a place away and counts
    // as one more signal.
    Leave(*chart);
    EXPECT_EQ(moved.count(), 4);
    EXPECT_FALSE(chart->Pointer().has_value());
    Leave(*chart); // gone already: nothing changed
    EXPECT_EQ(moved.count(), 4);
}

} // namespace
