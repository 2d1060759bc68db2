#include "TimeBar.h"
#include "FormFixture.h"
#include "PictureCheck.h"
#include "ScreenGrab.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "SliderPart.h"
#include "TTimer.h"
#include "TimeBarStyle.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The regions of every paint event a widget gets.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QWidget& widget) { widget.installEventFilter(this); }
    QRegion Take() {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        const QRegion taken = painted_;
        painted_ = QRegion();
        return taken;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted_ += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }

private:
    QRegion painted_;
};

// The handle's place with its focus frame around it, as a moved handle is
// painted again.
QRect Around(const QSlider& bar) {
    return SliderPart(bar, QStyle::SC_SliderHandle).adjusted(-3, -3, 3, 3);
}

// A bar across a window as wide as a projector's screen is tall, its handle
// the show window's at zoom 2.
struct Strip {
    Strip() {
        style.SetUnit(16);
        bar.setStyle(&style);
        bar.setRange(0, 100);
        bar.setGeometry(0, 0, 700, 40);
        window.resize(700, 40);
        window.show();
    }
    QWidget window;
    TimeBarStyle style;
    TimeBar bar{&window};
};

// Moved by its value or its range, the bar paints again where the handle was
// and where it is (and where a new range put it before its new value), and
// no more; the screen then shows what painting the
// whole bar afresh shows. A change that leaves the handle where it was
// paints nothing.
TEST(TimeBar, AMovedHandleRepaintsWhereItWasAndWhereItIs) {
    Strip strip;
    TimeBar& bar = strip.bar;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip.window));
    PaintRegions regions(bar);
    regions.Take();

    struct Move {
        const char* what;
        int minimum, maximum, value;
        bool moves;
    };
    const Move moves[] = {
        {"a step", 0, 100, 1, true},
        {"a few more", 0, 100, 4, true},
        {"a jump across", 0, 100, 90, true},
        {"the range grown alone", 0, 400, 90, true},
        {"back to the start", 0, 400, 0, true},
        {"the range grown with the handle at the start", 0, 800, 0, false},
        {"the same again", 0, 800, 0, false},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        const QRect before = Around(bar);
        bar.setRange(move.minimum, move.maximum);
        const QRect between = Around(bar);
        bar.setValue(move.value);
        const QRect after = Around(bar);
        const QRegion painted = regions.Take();
        EXPECT_EQ(painted.isEmpty(), !move.moves);
        EXPECT_TRUE((painted - QRegion(before) - QRegion(between) - QRegion(after)).isEmpty())
            << "painted beyond the handle's places: " << painted.boundingRect().width() << " x "
            << painted.boundingRect().height();
        EXPECT_PRED_FORMAT2(SamePicture, OnScreen(bar), bar.grab().toImage());
        regions.Take(); // the grab's own paint, of the whole bar
    }
}

// Running with the show window open, each step repaints of the time bar only
// the handle's old and new places, not the strip across the screen.
TEST_F(FormTest, RunningRepaintsTheShowWindowsBarAtTheHandleAlone) {
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(2 * ShowLayout::BoxWidth, 2 * ShowLayout::BoxHeight);
    QApplication::processEvents();
    QSlider& bar = *show->TimeBar();
    PaintRegions regions(bar);
    regions.Take();
    for (int tick = 0; tick < 5; ++tick) {
        SCOPED_TRACE(tick);
        const QRect before = Around(bar);
        emit form->Timer1->OnTimer();
        const QRegion painted = regions.Take();
        EXPECT_FALSE(painted.isEmpty()) << "ten seconds across the bar: a step moves the handle";
        EXPECT_TRUE((painted - QRegion(before) - QRegion(Around(bar))).isEmpty())
            << painted.boundingRect().width() << " of the bar's " << bar.width() << " pixels";
    }
}

} // namespace
