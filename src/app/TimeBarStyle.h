#pragma once

#include <QProxyStyle>

#include <algorithm>

// The look of the show window's time bar: a grey groove and a dark handle
// that grow with the window, to be seen and taken on a projector. Drawn as
// two rounded rectangles: the bar moves with every step shown, and a style
// sheet would work its rules out again on each paint.
class TimeBarStyle : public QProxyStyle {
public:
    // The groove is half a unit high, the handle two units long and reaches
    // half a unit beyond the groove on either side.
    void SetUnit(int unit) { unit_ = std::max(unit, 2); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    int GrooveHeight() const { return unit_ / 2; }
    int HandleLength() const { return 2 * unit_; }
    int HandleHeight() const { return GrooveHeight() + 2 * (unit_ / 2); }

    int unit_ = 8;
};
