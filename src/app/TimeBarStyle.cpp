/*
 * Draws a horizontal slider as a groove with a handle, both scaled from one unit, and leaves other
 * controls and vertical sliders to the base style. pixelMetric and subControlRect give the sizes
 * and places, and drawComplexControl paints at the rectangles subControlRect returns, so the
 * handle seen is the handle a click finds. Rounded keeps one pixmap for each of the two parts and
 * draws it again when its size or the pixel ratio changes.
 */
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
    // The cast gives null when the option is not a slider's, so the fields below are read from a
    // real slider option.
    if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect& whole = slider->rect;
    switch (part) {
    case SC_SliderGroove:
        return Across(whole, GrooveHeight());
    case SC_SliderHandle: {
        // A bar narrower than the handle shortens it, so the travel below is never negative.
        const int length = std::min(HandleLength(), whole.width());
        // The travel leaves out the handle's own length, so at the maximum its far edge meets the
        // bar's end. With unit 8, a bar 100 wide and a range of 0 to 10, position 5 lies 42 along
        // the 84 left.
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
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QRect groove = subControlRect(control, option, SC_SliderGroove, widget);
    painter->drawPixmap(groove.topLeft(),
                        Rounded(groove_, groove.size(), groove.height() / 2.0, GrooveColor, ratio));
    const QRect handle = subControlRect(control, option, SC_SliderHandle, widget);
    const qreal corner = std::min(unit_ / 2, handle.height() / 2);
    painter->drawPixmap(handle.topLeft(),
                        Rounded(handle_, handle.size(), corner, HandleColor, ratio));
    if (slider->state & State_HasFocus) {
        // Taken with the keyboard, the handle shows it has the keys.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*slider);
        // Two pixels out on each side: a 16 by 12 handle gets a 20 by 16 frame.
        focus.rect = handle.adjusted(-2, -2, 2, 2);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

// Radius and colour are not compared, so each slot must keep to one colour and a radius that
// follows from the size. The reference is to the slot's own pixmap, which the next redraw
// replaces.
const QPixmap& TimeBarStyle::Rounded(Drawn& drawn, QSize size, qreal radius, const QColor& color,
                                     qreal ratio) {
    if (drawn.size == size && drawn.ratio == ratio)
        return drawn.pixmap;
    // Counted in device pixels: 100 by 4 at a ratio of 1.5 becomes 150 by 6. With the ratio set,
    // painting and copying still measure it as 100 by 4.
    QPixmap pixmap((QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and the corners outside the curve stay unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    painter.end();
    drawn = {pixmap, size, ratio};
    return drawn.pixmap;
}

int TimeBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    // No mouse button pages, so a press on the groove has one meaning.
    if (hint == SH_Slider_PageSetButtons)
        return Qt::NoButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
