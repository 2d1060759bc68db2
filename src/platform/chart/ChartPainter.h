#pragma once

#include "ChartItem.h"
#include "ChartMapping.h"
#include "ChartSettings.h"
#include "PixelLine.h"
#include "TextSprites.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

class QPainter;

#include <cstdint>
#include <span>
#include <vector>

// How item pixels meet a coverage map, one byte a pixel of the image: Plain
// ignores it; Over marks every pixel it paints, so that later Under painting
// stays beneath them, as an earlier item stays beneath a later one.
enum class Layering { Plain, Over, Under };

// Paints a chart picture into an image, layer by layer, in the order a whole
// redraw uses: frame (margins, scales, names, plotting area), items first to
// last, border, crosshair. Positions come from ChartMapping and the pixel
// functions; this class only puts them on the image.
//
// On a dense screen the image has `scale` device pixels to a pixel of the
// chart's layout: every length is scaled, lines and marks are drawn at the
// device's resolution, and each pixel of the layout is a scale x scale block.
class ChartPainter {
public:
    ChartPainter(QImage& image, const ChartSettings& settings, const QFont& font,
                 TextSprites& sprites, int scale = 1);

    void SetLayering(Layering layering, std::vector<std::uint8_t>* coverage);

    void PaintFrame();
    void PaintItem(const ChartItem& item);
    void PaintBorder();
    void PaintCrossHair();

private:
    void PaintXScale();
    void PaintYScale();
    void PaintAxisNames();
    void PaintMark(const ChartItem& item);
    void PaintLine(const ChartItem& item);
    void PaintText(const ChartItem& item);
    // Paints a size x size block from each pixel, `before` pixels up and left of it.
    void PutPixels(std::span<const Pixel> pixels, TColor color, int size, int before,
                   PixelRect clip);
    // The plotting area with its border blocks, where items may paint.
    PixelRect PlotRect() const;
    void Plot(int x, int y, TColor color);
    void Blend(int x, int y, QRgb premultiplied);
    void FillRect(PixelRect rect, TColor color);
    void DrawFrameText(QPainter& painter, const QString& text, int x, int baseline,
                       Qt::Alignment horizontal);

    QImage& image_;
    QRgb* bits_;
    qsizetype stride_; // pixels a row
    const ChartSettings& settings_;
    QFont font_;
    QFontMetrics metrics_;
    ChartMapping mapping_;
    TextSprites& sprites_;
    int scale_;
    Layering layering_ = Layering::Plain;
    std::uint8_t* coverage_ = nullptr;
};
