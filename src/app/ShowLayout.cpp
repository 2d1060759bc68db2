/*
 * Turns a window's size into the rectangles and text size of the show window, and supplies the
 * wording and font for its titles and time. For works in layout units, finds one zoom for both
 * directions and scales to pixels last. The other functions keep no state and can be called in any
 * order.
 */
#include "ShowLayout.h"

#include "NumberText.h"
#include "TimeControl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Side = 10;
constexpr int Gap = 20;
constexpr int TitleBand = 30;
constexpr int ScaleTextPixels = 11;
constexpr int TimeWidth = 230; // the label's part of the time band
constexpr int BarInset = 4;    // above and below the time bar

} // namespace

ShowLayout ShowLayout::For(QSize window) {
    ShowLayout layout;
    const double fit = std::min(static_cast<double>(window.width()) / BoxWidth,
                                static_cast<double>(window.height()) / BoxHeight);
    // The tighter direction decides: 1920 x 1080 gives 2. At 480 x 270 the fit of 0.5 is raised to
    // 2/3, so the box overflows.
    layout.zoom = std::max(SmallestZoom, fit);
    const double z = layout.zoom;
    // Offsets are summed in layout units before scaling, so each sum is rounded once.
    const auto px = [z](double units) { return static_cast<int>(std::lround(units * z)); };
    // The box centred; a window smaller than the smallest box shows its top left.
    const int left = std::max(0, (window.width() - px(BoxWidth)) / 2);
    const int top = std::max(0, (window.height() - px(BoxHeight)) / 2);
    const QSize chart(px(ChartWidth), px(ChartHeight));
    const int chartTop = top + px(TitleBand);
    layout.leftChart = QRect(QPoint(left + px(Side), chartTop), chart);
    layout.rightChart = QRect(QPoint(left + px(Side + ChartWidth + Gap), chartTop), chart);
    layout.leftTitle = QRect(layout.leftChart.left(), top, chart.width(), px(TitleBand));
    layout.rightTitle = QRect(layout.rightChart.left(), top, chart.width(), px(TitleBand));
    // QRect::bottom() is the last row inside the chart, hence the 1.
    const int band = layout.leftChart.bottom() + 1;
    const int bandHeight = px(BoxHeight - TitleBand - ChartHeight);
    layout.time = QRect(left + px(Side), band, px(TimeWidth), bandHeight);
    const int barLeft = left + px(Side + TimeWidth + Gap);
    // The width is taken from the right edge, 950 units, where the right chart ends too.
    layout.timeBar = QRect(barLeft, band + px(BarInset), left + px(BoxWidth - Side) - barLeft,
                           bandHeight - 2 * px(BarInset));
    layout.textPixels = static_cast<int>(std::lround(1.5 * ScaleTextPixels * z));
    return layout;
}

QString ShowLayout::TimeText(double time, int tempo, int grain) {
    QString text = QStringLiteral("t = %1 s").arg(TimeValue(time, grain));
    // At one step a tick, as designed, the tempo goes unsaid.
    if (tempo != RunState::QuartersPerStep)
        text += QStringLiteral("   ") + TimeControl::TempoText(tempo);
    return text;
}

QFont ShowLayout::TextFont(const QFont& windowFont, int pixels) {
    QFont font = windowFont;
    // A pixel size replaces any point size, so the text follows the zoom.
    font.setPixelSize(pixels);
    return font;
}

QString ShowLayout::TitleOf(Observer observer) {
    return observer == Observer::Rotating ? QStringLiteral("Obserwator w układzie O'x'y'")
                                          : QStringLiteral("Obserwator w układzie Oxy");
}
