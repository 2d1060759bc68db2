#pragma once

#include "ArrowShape.h"
#include "ChartItem.h"
#include "ChartMapping.h"
#include "ChartSettings.h"
#include "CoveredStrips.h"
#include "PixelLine.h"
#include "ScaleTicks.h"
#include "TextSprites.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

class LayerCoverage;
class QPainter;

#include <cstdint>
#include <span>
#include <vector>

// How item pixels meet the cached layer's coverage (LayerCoverage). Plain
// ignores it; Over paints cached items onto the layer, noting what they cover
// and what they overwrite; Under paints an item that lies below every cached
// one (or above all of them) onto the picture, only where no later item is
// cached, so it stays beneath those as an earlier item stays beneath a later
// one, and shows through the smoothed edges of cached texts; Top paints what
// lies over every item (the border, the crosshair), which nothing paints over.
enum class Layering { Plain, Over, Under, Top };

// Paints a chart picture into an image, layer by layer, in the order a whole
// redraw uses: backdrop (margins, scales, names, plotting area), items first to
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

    void SetLayering(Layering layering, LayerCoverage* coverage);
    // Under: once the items below the cached ones are painted, lays the
    // cached texts' edges again over what they painted there.
    void ShowThroughCachedTexts();
    // Notes every pixel painted from now on (as PictureChanges packs them),
    // so that a caller can tell which parts of the image changed.
    void RecordInto(std::vector<std::uint32_t>* touched) { touched_ = touched; }

    void PaintBackdrop();
    // `index` is the item's place in the display list, which layering needs.
    void PaintItem(const ChartItem& item, std::size_t index = 0);
    // Items over every listed one, in their order; arrows' labels among them
    // are placed so that none covers another label or another arrow's head.
    void PaintOverlay(std::span<const ChartItem> items);
    // The arrows among such items, each with where its label goes (an
    // empty box for none), as PaintOverlay paints them.
    struct OverlayArrow {
        ArrowPixels arrow;
        PixelRect label;
        const ChartItem* item = nullptr;
    };
    std::vector<OverlayArrow> PlaceOverlayArrows(std::span<const ChartItem> items);
    void PaintBorder();
    void PaintCrossHair();

    // What the y scale's numbers and ticks need beside the plotting area,
    // in the font's pixels: a rim narrower than that cuts the widest number.
    static int YScaleWidth(const ChartSettings& settings, const QFont& font);
    // The ordinate's name as painted, with the scale's common factor.
    static QString OrdinateName(const ChartSettings& settings);
    // What that name and the legend beside it need on their line, with the
    // room between them.
    static int NameLineWidth(const ChartSettings& settings, const QFont& font);

private:
    static ScaleTicks YTicks(const ChartSettings& settings);
    void PaintXScale();
    void PaintYScale();
    void PaintAxisNames();
    void PaintLegend(QPainter& painter, int baseline);
    struct LegendPlace {
        PixelRect stroke;
    };
    std::vector<LegendPlace> LegendPlaces(int baseline) const;
    void PaintMark(const ChartItem& item);
    void PaintEllipse(const ChartItem& item);
    void PaintLine(const ChartItem& item);
    // Whether a line between those pixel positions, its blocks `size` wide
    // starting `before` up and left of each pixel, lies in a strip that the
    // border or the crosshair covers on the cached layer.
    bool HiddenOnTop(long double x1, long double y1, long double x2, long double y2, int size,
                     int before) const;
    void PaintText(const ChartItem& item);
    void PaintArrow(const ChartItem& item);
    static int ShaftWidth(const ChartItem& item);
    ArrowPixels ArrowOf(const ChartItem& item) const;
    void PaintArrowShape(const ChartItem& item, const ArrowPixels& arrow);
    // Whether the arrow's label shows: it has one, and its tip lies on the
    // plotting area. A label goes with its arrow: one whose tip has left the
    // area would stand alone at the border.
    bool Labelled(const ChartItem& item, const ArrowPixels& arrow) const;
    const QImage& LabelSprite(const ChartItem& item);
    // A text sprite with its top-left at (left, top), cut at the plotting area.
    void PutSprite(const QImage& sprite, int left, int top);
    // Paints a size x size block from each pixel, `before` pixels up and left of it.
    void PutPixels(std::span<const Pixel> pixels, TColor color, int size, int before,
                   PixelRect clip);
    template <Layering L>
    void PutBlocks(std::span<const Pixel> pixels, TColor color, int size, int before,
                   PixelRect clip);
    // Paints runs of pixels lying within the picture, as given.
    void PutSpans(std::span<const PixelSpan> spans, TColor color);
    template <Layering L> void PutRuns(std::span<const PixelSpan> spans, TColor color);
    // Calls `paint.operator()<L>()` with the painter's layering as L.
    template <class Paint> void Layered(Paint paint);
    // Plot, with what the layering asks settled when compiled.
    template <Layering L> void PlotAs(int x, int y, TColor color);
    // The plotting area with its border blocks, where items may paint.
    PixelRect PlotRect() const;
    // As far as any line's pixels may reach from beyond it.
    PixelRect LineReach() const;
    void Plot(int x, int y, TColor color);
    void Blend(int x, int y, QRgb premultiplied);
    // Whether the item being painted may paint the pixel, the notes before
    // and after painting it, and the colour it blends over.
    bool Admits(qsizetype at) const;
    void Painting(int x, int y, qsizetype at);
    void Painted(int x, int y, qsizetype at, QRgb source = 0xFF000000u, QRgb before = 0);
    QRgb Below(qsizetype at) const;
    void FillRect(PixelRect rect, TColor color);
    void DrawBackdropText(QPainter& painter, const QString& text, int x, int baseline,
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
    LayerCoverage* coverage_ = nullptr;
    std::uint32_t index_ = 0;
    std::vector<std::uint32_t>* touched_ = nullptr;
    DataBounds beyondEveryLine_;
    CoveredStrips onTop_;
    // The last item painted, when it was a line within one pixel. A long
    // trace seen from far is thousands of such lines in a row on the same
    // pixel, and each after the first paints nothing new.
    struct Dot {
        int x = 0;
        int y = 0;
        TColor color = 0;
        std::uint8_t width = 0;
        TPenStyle style = psSolid;
        // The data that maps within the pixel.
        double loX = 0, hiX = 0, loY = 0, hiY = 0;
        // Works out that data; false when the mapping is too fine to tell.
        bool Bound(const ChartMapping& mapping);
        // Whether the line lies within the pixel and paints it the same way.
        bool Repeated(const ChartItem& item) const;
    };
    // The line's one pixel, when both its ends lie within `clip`, where
    // nothing cuts them, and round to the same pixel.
    static std::optional<Dot> DotOf(const ChartItem& item, long double x1, long double y1,
                                    long double x2, long double y2, PixelRect clip);
    std::optional<Dot> lastDot_;
};
