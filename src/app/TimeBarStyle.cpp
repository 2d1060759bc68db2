#include "TimeBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

const QColor GrooveColor(0xb0, 0xb0, 0xb0);
const QColor HandleColor(0x40, 0x40, 0x40);

// A rectangle of `height` centred across `rect`, as long as it.
QRect Across(const QRect& rect, int height) {
    return {rect.left(), rect.top() + (rect.height() - height) / 2, rect.width(), height};
}

} // namespace

int TimeBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    case PM_SliderLength:
        return HandleLength();
    case PM_SliderThickness:
    case PM_SliderControlThickness:
        return HandleHeight();
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect TimeBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl part, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect& whole = slider->rect;
    switch (part) {
    case SC_SliderGroove:
        return Across(whole, GrooveHeight());
    case SC_SliderHandle: {
        const int length = std::min(HandleLength(), whole.width());
        const int along =
            sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                    whole.width() - length, slider->upsideDown);
        const QRect band = Across(whole, HandleHeight());
        return {whole.left() + along, band.top(), length, band.height()};
    }
    default:
        return {};
    }
}

void TimeBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRect groove = subControlRect(control, option, SC_SliderGroove, widget);
    painter->setBrush(GrooveColor);
    painter->drawRoundedRect(groove, groove.height() / 2.0, groove.height() / 2.0);
    const QRect handle = subControlRect(control, option, SC_SliderHandle, widget);
    const qreal corner = std::min(unit_ / 2, handle.height() / 2);
    painter->setBrush(HandleColor);
    painter->drawRoundedRect(handle, corner, corner);
    painter->restore();
    if (slider->state & State_HasFocus) {
        // Taken with the keyboard, the handle shows it has the keys.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*slider);
        focus.rect = handle.adjusted(-2, -2, 2, 2);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}
