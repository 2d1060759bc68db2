#include "PictureCheck.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TwoScreensFixture.h"

#include <QApplication>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

// Run on the offscreen platform with two-screens.json: a projector of ratio 1
// and, to its right, a laptop of ratio 2.

namespace {

// The time bar's parts as a user sees them, measured in its picture, in
// pixels of the layout: the handle's length along its middle row and the
// groove's height across it, well away from the handle.
struct BarSeen {
    double handleLength = 0;
    double grooveHeight = 0;
};

BarSeen Measure(QSlider& bar) {
    const QImage picture = bar.grab().toImage();
    const double ratio = picture.devicePixelRatio();
    const QColor handle(0x40, 0x40, 0x40);
    const QColor groove(0xb0, 0xb0, 0xb0);
    int longest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = picture.pixelColor(x, y) == handle ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    int grooveRows = 0;
    const int column = picture.width() * 3 / 4;
    for (int y = 0; y < picture.height(); ++y)
        grooveRows += picture.pixelColor(column, y) == groove;
    return {longest / ratio, grooveRows / ratio};
}

class TimeBarDensityTest : public TwoScreensTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TwoScreensTest::SetUp());
        KeepOn(*form, laptop);
    }
    // The main window where the teacher keeps it.
    static void KeepOn(TForm1& f, QScreen* screen) {
        f.windowHandle()->setScreen(screen);
        f.move(screen->geometry().topLeft() + QPoint(7, 5));
        QApplication::processEvents();
    }
    // The show window at the size of its box, zoom 1, on the screen it is on.
    static void AtBoxSize(ShowWindow& show) {
        show.showNormal();
        show.resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
        QApplication::processEvents();
    }
    // The framed window dragged onto a screen, at the same size, as the
    // window system moves it.
    static void DragOnto(ShowWindow& show, QScreen* screen) {
        show.move(screen->geometry().topLeft() + QPoint(20, 20));
        show.windowHandle()->setScreen(screen);
        QApplication::processEvents();
    }
};

// Full screen on the projector the show window is at zoom 2: the bar's
// handle and groove are twice what they are at the box's size, to be seen
// from the back of the room and taken with a mouse.
TEST_F(TimeBarDensityTest, OnAProjectorTheTimeBarGrowsWithTheZoom) {
    ShowWindow& show = *form->OpenShowWindow();
    QApplication::processEvents();
    ASSERT_EQ(show.screen(), projector);
    ASSERT_TRUE(show.isFullScreen());
    ASSERT_EQ(show.Chart(Observer::Inertial)->Zoom(), 2.0);
    const BarSeen zoomed = Measure(*show.TimeBar());

    AtBoxSize(show);
    ASSERT_EQ(show.Chart(Observer::Inertial)->Zoom(), 1.0);
    const BarSeen box = Measure(*show.TimeBar());
    ASSERT_GT(box.handleLength, 4);
    ASSERT_GT(box.grooveHeight, 1);
    EXPECT_EQ(zoomed.handleLength, 2 * box.handleLength);
    EXPECT_EQ(zoomed.grooveHeight, 2 * box.grooveHeight);
}

// The same window moved from the projector to the laptop, at the same size:
// its time bar shows as sharp as one first opened on the laptop, not the
// projector's picture blown up.
TEST_F(TimeBarDensityTest, MovedToADenserScreenTheTimeBarIsDrawnForIt) {
    ShowWindow& show = *form->OpenShowWindow();
    AtBoxSize(show);
    DragOnto(show, projector);
    ASSERT_EQ(show.screen(), projector);
    QSlider& bar = *show.TimeBar();
    const QImage onProjector = bar.grab().toImage();
    ASSERT_EQ(onProjector.devicePixelRatio(), 1.0);

    DragOnto(show, laptop);
    ASSERT_EQ(show.screen(), laptop);
    ASSERT_FALSE(show.isFullScreen());
    ASSERT_EQ(show.Chart(Observer::Inertial)->Zoom(), 1.0) << "the same size there";

    // Another lesson's show window, opened on the laptop.
    TForm1 other(application);
    other.show();
    KeepOn(other, projector);
    ShowWindow& fresh = *other.OpenShowWindow();
    AtBoxSize(fresh);
    DragOnto(fresh, laptop);
    ASSERT_EQ(fresh.screen(), laptop);
    ASSERT_EQ(fresh.TimeBar()->size(), bar.size());
    ASSERT_EQ(fresh.TimeBar()->value(), bar.value());
    // Neither window has the keys, so neither bar shows a focus frame.
    QApplication::setActiveWindow(form.get());

    const QImage moved = bar.grab().toImage();
    const QImage first = fresh.TimeBar()->grab().toImage();
    ASSERT_EQ(moved.devicePixelRatio(), 2.0);
    EXPECT_SAME_PICTURE(moved, first);
}

} // namespace
