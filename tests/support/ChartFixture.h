#pragma once

#include "TPlotChart.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <memory>

// A chart at the size and with the font the main window gives it.
inline std::unique_ptr<TPlotChart> DesignedChart() {
    auto chart = std::make_unique<TPlotChart>();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    chart->setFont(font);
    chart->resize(460, 474);
    return chart;
}

inline QRgb PixelAt(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// Clearly more red than anything else: red lines, marks and smoothed red text.
inline bool Reddish(QRgb pixel) {
    return qRed(pixel) >= 160 && qGreen(pixel) <= 110 && qBlue(pixel) <= 110;
}

// Pixels in the rectangle (inclusive) that differ from `background`.
inline int CountInked(const QImage& image, int left, int top, int right, int bottom,
                      QRgb background) {
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (PixelAt(image, x, y) != (background | 0xFF000000u))
                ++count;
    return count;
}
