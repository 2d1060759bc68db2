#include "TimeBar.h"

#include <QStyle>
#include <QStyleOptionSlider>

TimeBar::TimeBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void TimeBar::sliderChange(SliderChange change) {
    // Nothing else the bar draws depends on the value or the range.
    if (change != SliderValueChange && change != SliderRangeChange) {
        QSlider::sliderChange(change);
        return;
    }
    const QRect now = HandleArea();
    if (now != shown_)
        update(QRegion(shown_) | now);
}

void TimeBar::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    shown_ = HandleArea();
}

QRect TimeBar::HandleArea() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The focus frame reaches two pixels beyond the handle; one more for
    // any smoothing at its edge.
    constexpr int Frame = 3;
    return handle.adjusted(-Frame, -Frame, Frame, Frame);
}
