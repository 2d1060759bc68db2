/*
 * Copies a chart through its context menu and through Ctrl+C, and checks that the clipboard gets
 * the chart's own picture in device pixels. Timer ticks emitted by hand first put a run on the
 * chart, and a repaint check confirms the screen kept up before either copy is tried.
 */
#include "FormFixture.h"
#include "PictureCheck.h"
#include "RepaintWatch.h"
#include "TPlotChart.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// Run with QT_SCALE_FACTOR=2: every logical pixel is two device pixels wide.

namespace {

TEST_F(FormTest, CopiedChartHasTheDevicesResolution) {
    QApplication::setActiveWindow(form.get());
    ASSERT_EQ(form->PlotChart1->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    TPlotChart& chart = *form->PlotChart1;
    RepaintWatch watch(chart);
    form->CheckBox1->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    for (int i = 0; i < 15; ++i)
        emit form->Timer1->OnTimer();
    // The screen shows the chart's picture: every pixel that changed was repainted.
    ASSERT_TRUE(watch.ChangesRepainted());

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"menu",
         [&] {
             QContextMenuEvent event(QContextMenuEvent::Mouse, {100, 100},
                                     chart.mapToGlobal(QPoint(100, 100)));
             QApplication::sendEvent(&chart, &event);
             // sendEvent delivers the event before it returns, so the menu can be fetched at once.
             QMenu* menu = chart.ContextMenu();
             QTest::mouseClick(menu, Qt::LeftButton, {},
                               menu->actionGeometry(menu->actions().value(0)).center());
         }},
        {"Ctrl+C",
         [&] {
             if (QWidget* focus = QApplication::focusWidget())
                 focus->clearFocus(); // a numeric field would copy its own text
             // The key goes to the form, not to the chart.
             QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, copy] : ways) {
        // Without this, the menu's image could still be there and pass for the Ctrl+C copy.
        QGuiApplication::clipboard()->clear();
        copy();
        const QImage copied = QGuiApplication::clipboard()->image();
        // The 460 x 474 logical chart at ratio 2.
        ASSERT_EQ(copied.size(), QSize(920, 948)) << way;
        EXPECT_SAME_PICTURE(copied, chart.Picture()) << way;
    }
}

} // namespace
