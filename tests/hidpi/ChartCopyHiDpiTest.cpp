#include "FormFixture.h"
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

QImage AsShown(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST_F(FormTest, CopiedChartHasTheDevicesResolution) {
    QApplication::setActiveWindow(form.get());
    ASSERT_EQ(form->PlotChart1->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    form->CheckBox1->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    for (int i = 0; i < 15; ++i)
        emit form->Timer1->OnTimer();
    TPlotChart& chart = *form->PlotChart1;

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"menu",
         [&] {
             QContextMenuEvent event(QContextMenuEvent::Mouse, {100, 100},
                                     chart.mapToGlobal(QPoint(100, 100)));
             QApplication::sendEvent(&chart, &event);
             QMenu* menu = chart.ContextMenu();
             QTest::mouseClick(menu, Qt::LeftButton, {},
                               menu->actionGeometry(menu->actions().value(0)).center());
         }},
        {"Ctrl+C",
         [&] {
             if (QWidget* focus = QApplication::focusWidget())
                 focus->clearFocus(); // a numeric field would copy its own text
             QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, copy] : ways) {
        QGuiApplication::clipboard()->clear();
        copy();
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_EQ(copied.size(), QSize(920, 948)) << way;
        EXPECT_EQ(AsShown(copied), AsShown(chart.Picture())) << way;
        EXPECT_EQ(AsShown(copied), AsShown(chart.grab().toImage())) << way << ": as shown";
    }
}

} // namespace
