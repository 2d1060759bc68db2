#pragma once

#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

// Where a horizontal slider's style puts one of its parts, the handle at the
// slider's value: where a user's mouse finds it.
inline QRect SliderPart(const QSlider& slider, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.value();
    return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
}
