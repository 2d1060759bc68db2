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

// How item pixels meet a coverage map that holds, for each pixel of the image,
// one more than the place of the last cached item painted there (0 for
// none). Plain ignores it; Over paints cached items and marks their pixels;
// Under paints an item only where no later item is cached, so it stays
// beneath those as an earlier item stays beneath a later one; Top paints what
// lies over every item (the border, the crosshair), which nothing paints over.
enum class Layering { Plain, Over, Under, Top };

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

    void SetLayering(Layering layering, std::vector<std::uint32_t>* coverage);
    // Notes every pixel painted from now on (as PictureChanges packs them),
    // so that a caller can tell which parts of the image changed.
    void RecordInto(std::vector<std::uint32_t>* touched) { touched_ = touched; }

    void PaintFrame();
    // `index` is the item's place in the display list, which layering needs.
    void PaintItem(const ChartItem& item, std::size_t index = 0);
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
    // Whether the item being painted may paint the pixel, and the notes of
    // having painted it.
    bool Admits(qsizetype at) const;
    void Painted(int x, int y, qsizetype at);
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
    std::uint32_t* coverage_ = nullptr;
    std::uint32_t index_ = 0;
    std::vector<std::uint32_t>* touched_ = nullptr;
};
