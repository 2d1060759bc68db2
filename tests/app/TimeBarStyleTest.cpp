#include "TimeBarStyle.h"
#include "SliderPart.h"

#include <QImage>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

// A bar as the show window lays it out, at a projector's size.
struct Bar {
    explicit Bar(int unit) {
        style.SetUnit(unit);
        slider.setStyle(&style);
        slider.setRange(0, 1000);
        slider.setGeometry(0, 0, 600, 40);
    }
    QRect Part(QStyle::SubControl part) const { return SliderPart(slider, part); }
    TimeBarStyle style;
    QSlider slider{Qt::Horizontal};
};

// The handle runs the whole groove, end to end, and both grow with the unit:
// what the mouse takes is where the handle is drawn, at any density.
TEST(TimeBarStyle, TheHandleRunsTheGrooveAndIsDrawnWhereItIsTaken) {
    Bar bar(8);
    // One style for both units: what it drew for the first is not reused.
    for (const int unit : {8, 16}) {
        SCOPED_TRACE(unit);
        bar.style.SetUnit(unit);
        const QRect groove = bar.Part(QStyle::SC_SliderGroove);
        EXPECT_EQ(groove, QRect(0, 20 - unit / 4, 600, unit / 2));
        bar.slider.setValue(0);
        const QRect first = bar.Part(QStyle::SC_SliderHandle);
        EXPECT_EQ(first, QRect(0, groove.top() - unit / 2, 2 * unit, groove.height() + unit));
        bar.slider.setValue(1000);
        EXPECT_EQ(bar.Part(QStyle::SC_SliderHandle).right(), 599);
        bar.slider.setValue(500);
        const QRect middle = bar.Part(QStyle::SC_SliderHandle);
        EXPECT_EQ(middle.center().x(), 299) << "half way along";

        const QImage picture = bar.slider.grab().toImage();
        // In the picture's own pixels, at any density.
        const auto at = [&](int x, int y) {
            return picture.pixelColor((QPointF(x, y) * picture.devicePixelRatio()).toPoint());
        };
        EXPECT_EQ(at(middle.center().x(), middle.center().y()), QColor(0x40, 0x40, 0x40))
            << "handle";
        EXPECT_EQ(at(100, groove.center().y()), QColor(0xb0, 0xb0, 0xb0)) << "groove";
        EXPECT_NE(at(100, middle.top()), QColor(0x40, 0x40, 0x40))
            << "nothing dark beside the handle";
    }
}

} // namespace
