#pragma once

#include "ChartItem.h"
#include "ChartMapping.h"
#include "ChartSettings.h"
#include "PixelLine.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <span>

// Paints a chart picture into an image, layer by layer, in the order a whole
// redraw uses: frame (margins, scales, names, plotting area), items first to
// last, border, crosshair. Positions come from ChartMapping and the pixel
// functions; this class only puts them on the image.
class ChartPainter {
public:
    ChartPainter(QImage& image, const ChartSettings& settings, const QFont& font);

    void PaintFrame();
    void PaintItem(const ChartItem& item);
    void PaintBorder();
    void PaintCrossHair();

    const ChartMapping& Mapping() const { return mapping_; }

private:
    void PaintXScale();
    void PaintYScale();
    void PaintAxisNames();
    void PaintMark(const ChartItem& item);
    void PaintLine(const ChartItem& item);
    void PaintText(const ChartItem& item);
    void PutPixels(std::span<const Pixel> pixels, TColor color, int width, PixelRect clip);
    void FillRect(PixelRect rect, TColor color);
    void DrawFrameText(const QString& text, int x, int baseline, Qt::Alignment horizontal);

    QImage& image_;
    const ChartSettings& settings_;
    QFont font_;
    QFontMetrics metrics_;
    ChartMapping mapping_;
    QPainter painter_;
};
