#pragma once

#include "RunState.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// Where the show window puts its two charts, their titles and the time. The
// whole is a box of 960 x 540 layout pixels, the proportions of a projector's
// screen, scaled by the largest zoom that fits the window and centred in it:
// enlarged on a large screen, reduced on a small one down to 640 x 360 (a
// smaller window shows the top left of that): a title band of 30 over each 460 x 474 chart, the
// charts 20 apart with 10 on either side, and a band of 36 for the time: its
// label on the left, under the left chart, and the time bar beside it.
struct ShowLayout {
    static constexpr int BoxWidth = 960;
    static constexpr int BoxHeight = 540;
    // Each chart, as the main window's designed one.
    static constexpr int ChartWidth = 460;
    static constexpr int ChartHeight = 474;
    // The smallest zoom: the box at 640 x 360.
    static constexpr double SmallestZoom = 2.0 / 3.0;

    double zoom = 1.0;
    QRect leftTitle, rightTitle;
    QRect leftChart, rightChart;
    QRect time;
    QRect timeBar;
    // Pixel size of the titles and the time: one and a half times the
    // chart's 11-pixel scale numbers at its zoom.
    int textPixels = 16;

    static ShowLayout For(QSize window);
    // "t = 6.025 s   ×¼": the time under the charts at the tempo, with the
    // decimals of the grain it is read at (see RunState::TimeGrain).
    static QString TimeText(double time, int tempo, int grain);
    // "Obserwator w układzie Oxy": the title over a frame's chart.
    static QString TitleOf(Observer observer);
    // The titles' and the time's font: the window's at `pixels`.
    static QFont TextFont(const QFont& windowFont, int pixels);
};
