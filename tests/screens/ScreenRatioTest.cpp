#include "PictureCheck.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TSpeedButton.h"
#include "TTimer.h"
#include "TwoScreensFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

// Run on the offscreen platform with two-screens.json: a projector of ratio 1
// and, to its right, a laptop of ratio 2.

namespace {

// Moves a window to another screen as the window system does when it is
// dragged across, and lets the events that follow come in; no click, tick or
// redraw of ours in between.
void MoveTo(QWidget& window, QScreen* screen) {
    window.windowHandle()->setScreen(screen);
    QApplication::processEvents();
}

// The chart shows, and copies, a picture painted for the screen it is on.
void ExpectPaintedFor(TPlotChart& chart, int scale, QSize layout, const char* when) {
    EXPECT_EQ(chart.Picture().size(), layout * scale) << when;
    EXPECT_SAME_PICTURE(chart.Picture(), chart.RenderFromScratch()) << when;
}

class TwoScreens : public TwoScreensTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TwoScreensTest::SetUp());
        MoveTo(*form, projector);
    }

    void Run(int ticks) {
        for (int i = 0; i < ticks; ++i)
            emit form->Timer1->OnTimer();
    }
};

TEST_F(TwoScreens, TheMainChartRepaintsForTheNewRatioAtOnceRunningOrStopped) {
    TPlotChart& chart = *form->PlotChart1;
    const QSize layout(460, 474);
    form->CheckBox1->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Start
    Run(12);
    ExpectPaintedFor(chart, 1, layout, "running on the projector");

    MoveTo(*form, laptop);
    ExpectPaintedFor(chart, 2, layout, "running, moved to the laptop");
    Run(5);
    ExpectPaintedFor(chart, 2, layout, "running on the laptop");

    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Stop
    MoveTo(*form, projector);
    ExpectPaintedFor(chart, 1, layout, "stopped, moved back to the projector");

    MoveTo(*form, laptop);
    QGuiApplication::clipboard()->clear();
    chart.CopyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), layout * 2) << "the copy has the laptop's resolution";
    EXPECT_SAME_PICTURE(copied, chart.RenderFromScratch());
}

TEST_F(TwoScreens, TheShowWindowsChartsRepaintForTheNewRatio) {
    form->CheckBox1->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Run(8);
    // The teacher keeps the main window on the laptop; the show goes to the
    // projector.
    MoveTo(*form, laptop);
    ShowWindow& show = *form->OpenShowWindow();
    QApplication::processEvents();
    ASSERT_EQ(show.screen(), projector);
    // Full screen on the projector: zoom 2, painted at 2.
    for (const Observer observer : {Observer::Inertial, Observer::Rotating})
        ExpectPaintedFor(*show.Chart(observer), 2, {460, 474}, "on the projector");

    // On the laptop each chart paints at its zoom times the laptop's ratio,
    // whatever size the window takes there.
    MoveTo(show, laptop);
    const auto laptopScale = [](const TPlotChart& chart) {
        return static_cast<int>(std::ceil(chart.Zoom() * 2 - 1e-9));
    };
    for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
        TPlotChart& chart = *show.Chart(observer);
        ExpectPaintedFor(chart, laptopScale(chart), {460, 474}, "moved to the laptop");
    }
    Run(3);
    for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
        TPlotChart& chart = *show.Chart(observer);
        ExpectPaintedFor(chart, laptopScale(chart), {460, 474}, "running on the laptop");
    }
}

} // namespace
