#pragma once

#include <QPixmap>
#include <QProxyStyle>

#include <algorithm>

// The look of the show window's time bar: a grey groove and a dark handle
// that grow with the window, to be seen and taken on a projector. The bar
// is painted again with every step shown: each part is drawn once for its
// size and then copied, where a style sheet would work its rules out and
// fill its rounded shapes again on each paint.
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
    // A click on the groove takes the handle there, as in a video player;
    // Page Up and Page Down still go a page at a time.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    // A part as drawn for its size and the screen's density.
    struct Drawn {
        QPixmap pixmap;
        QSize size;
        qreal ratio = 0;
    };
    // A rounded rectangle of `size` in `color`, drawn into `drawn` when it
    // was drawn for another size or density.
    static const QPixmap& Rounded(Drawn& drawn, QSize size, qreal radius, const QColor& color,
                                  qreal ratio);
    int GrooveHeight() const { return unit_ / 2; }
    int HandleLength() const { return 2 * unit_; }
    int HandleHeight() const { return GrooveHeight() + 2 * (unit_ / 2); }

    int unit_ = 8;
    mutable Drawn groove_;
    mutable Drawn handle_;
};
