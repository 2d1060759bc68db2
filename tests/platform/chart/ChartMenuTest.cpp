/*
 * Drives the chart's context menu with synthetic Qt events and checks where it opens, what it
 * offers, what copying puts on the clipboard and what becomes of the pointer reading while it is
 * up. Each test starts from the same drawn chart, so fixed pixel positions can be used throughout.
 * The clipboard and the mouse cursor outlive a test, so a test that depends on either sets it up
 * first.
 */
#include "ChartFixture.h"
#include "PictureCheck.h"
#include "ScreenGrab.h"
#include "TPlotChart.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr QRgb Red = 0xFFFF0000u;

// A chart with something on it, its picture drawn.
std::unique_ptr<TPlotChart> DrawnChart() {
    auto chart = DesignedChart();
    chart->SetDataColor(clRed);
    chart->AddLineItem(1, 1, 9, 6);
    chart->AddMarkItem(5, 5, 24);
    chart->move(40, 30); // away from the screen's corner: chart and screen places differ
    chart->show();
    chart->Redraw();
    return chart;
}

// The event carries the place twice, in the chart's own pixels and on the screen, as Qt's would.
// sendEvent runs the handler before it returns, so callers can check the menu at once, and the
// event can live on the stack.
void RightClick(TPlotChart& chart, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart.mapToGlobal(at));
    QApplication::sendEvent(&chart, &event);
}

TEST(ChartMenu, RightClickOffersToCopyThePictureInPolish) {
    auto chart = DrawnChart();
    // Fetched once, before any click, and used for every opening below: the chart has to keep one
    // menu rather than build a new one each time.
    QMenu* menu = chart->ContextMenu();
    // The second place is in the left margin (column 20, where the plotting area starts at 35), so
    // the menu must open outside the plotting area too.
    for (const QPoint at : {QPoint(200, 200), QPoint(20, 420)}) {
        RightClick(*chart, at);
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->pos(), chart->mapToGlobal(at)) << "its top-left at the pointer";
        // Hidden again so that the next visibility check proves the next click opened it.
        menu->hide();
    }
    RightClick(*chart, {200, 200});
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* first = menu->actions().front();
    EXPECT_EQ(first->text(), QStringLiteral("Kopiuj wykres"));
    EXPECT_EQ(menu->font(), chart->font()) << "the chart's font, not the application's";

    // Qt's accessibility cache owns this interface, so the test must not delete it.
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->text(QAccessible::Name), QStringLiteral("Menu wykresu"));
    ASSERT_GE(named->childCount(), 1);
    EXPECT_EQ(named->child(0)->text(QAccessible::Name), QStringLiteral("Kopiuj wykres"));
    menu->hide();
}

TEST(ChartMenu, CopyPutsTheShownPictureOnTheClipboard) {
    auto chart = DrawnChart();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Emptied first, so that an image left by an earlier test cannot pass for this copy.
    clipboard->clear();
    ASSERT_TRUE(clipboard->image().isNull());
    RightClick(*chart, {200, 200});
    QMenu* menu = chart->ContextMenu();
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().front()).center());
    EXPECT_FALSE(menu->isVisible());
    const QImage copied = clipboard->image();
    ASSERT_EQ(copied.size(), QSize(460, 474));
    EXPECT_SAME_PICTURE(copied, chart->Picture());
    EXPECT_SAME_PICTURE(copied, OnScreen(*chart)) << "what the screen shows";
    // The mark's centre: 5 units at 41 pixels give column 35 + 205 = 240 and row 442 - 205 = 237.
    // The line is at 3.5 units there, near row 298, so the red comes from the mark.
    EXPECT_EQ(PixelAt(copied, 240, 237), Red);
}

TEST(ChartMenu, CopyTakesThePictureOfTheLastRedraw) {
    auto chart = DrawnChart();
    const QImage before = chart->Picture();
    chart->AddLineItem(1, 9, 9, 9); // not shown until the next Redraw
    chart->CopyToClipboard();
    EXPECT_SAME_PICTURE(QGuiApplication::clipboard()->image(), before);
    chart->Redraw();
    chart->CopyToClipboard();
    const QImage after = QGuiApplication::clipboard()->image();
    // Without this check, a second copy and a Picture() that both missed the new line would still
    // agree below.
    EXPECT_FALSE(picture_check::AsShown(after) == picture_check::AsShown(before))
        << "the line drawn since shows";
    EXPECT_SAME_PICTURE(after, chart->Picture());
}

TEST(ChartMenu, TheMenuTakesAwayThePointersPlace) {
    auto chart = DrawnChart();
    QTest::mouseMove(chart.get(), QPoint(200, 200));
    ASSERT_TRUE(chart->Pointer().has_value());
    // Attached after the move above, so the single signal counted is the menu's doing.
    QSignalSpy moved(chart.get(), &TPlotChart::PointerMoved);
    RightClick(*chart, {200, 200});
    EXPECT_FALSE(chart->Pointer().has_value()) << "nothing is read out under the menu";
    EXPECT_EQ(moved.count(), 1);
    chart->ContextMenu()->hide();
}

// Closing the menu moves no pointer: the chart takes it up where it then is.
TEST(ChartMenu, WhenTheMenuGoesThePointerIsTakenUpWhereItIs) {
    auto chart = DrawnChart();
    struct Case {
        QPoint at; // in the chart's pixels
        bool over;
    };
    // The chart is 460 pixels wide, so column 600 lies off it.
    for (const Case c : {Case{{120, 300}, true}, Case{{600, 300}, false}}) {
        QCursor::setPos(chart->mapToGlobal(c.at));
        QCoreApplication::processEvents();
        // The click is away from c.at, so a chart that brought back the click's place instead of
        // asking for the cursor's would fail.
        RightClick(*chart, {200, 200});
        ASSERT_FALSE(chart->Pointer().has_value());
        chart->ContextMenu()->hide(); // as Escape or a click elsewhere closes it
        ASSERT_EQ(chart->Pointer().has_value(), c.over) << c.at.x();
        if (c.over) {
            EXPECT_EQ(chart->Pointer()->pixel, c.at);
        }
    }
}

TEST(ChartMenu, TheMouseNeitherZoomsPansNorDrags) {
    auto chart = DrawnChart();
    const QImage before = chart->Picture();
    QTest::mousePress(chart.get(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(chart.get(), QPoint(300, 300));
    QTest::mouseRelease(chart.get(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseDClick(chart.get(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(chart.get(), Qt::MiddleButton, {}, QPoint(200, 200));
    // An angle delta of 120 is one wheel notch: one notch forward, then two back, so that zooming
    // each way could not cancel out. Ctrl is held because it commonly turns scrolling into
    // zooming.
    for (int delta : {120, -240}) {
        QWheelEvent wheel(QPointF(200, 200), chart->mapToGlobal(QPointF(200, 200)), {}, {0, delta},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart.get(), &wheel);
    }
    // Picture() changes only with a redraw, so without this the comparison below could not show a
    // moved item or range.
    chart->Redraw();
    EXPECT_EQ(chart->RangeLoX(), 0.0);
    EXPECT_EQ(chart->RangeHiX(), 10.0);
    EXPECT_EQ(chart->RangeLoY(), 0.0);
    EXPECT_EQ(chart->RangeHiY(), 10.0);
    EXPECT_EQ(chart->Item(1).X1, 5.0) << "the mark stays where it was put";
    EXPECT_EQ(chart->Item(1).Y1, 5.0);
    EXPECT_SAME_PICTURE(chart->Picture(), before);
}

} // namespace
