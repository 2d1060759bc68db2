/*
 * Paints a chart straight into the pixels of a 32-bit image: a backdrop of scales, names and
 * legend, then items, overlay, border and crosshair, as separate steps the caller puts in order.
 * An item's data coordinates go through mapping_ to pixel positions, shape helpers turn those into
 * pixels, spans or sprites, and PutPixels, PutSpans or PutSprite cut them to the picture. The last
 * step for an item's pixel is PlotAs, Plot or Blend, where layering_ decides whether coverage_ may
 * refuse it and is told of it, and touched_, when set, records it. SetLayering therefore has to
 * come before the items it concerns. index_ and lastDot_ carry state from one item to the next.
 */
#include "ChartPainter.h"

#include "ArrowLabels.h"
#include "ArrowShape.h"
#include "EllipseShape.h"
#include "LayerCoverage.h"
#include "MarkShape.h"
#include "PictureChanges.h"
#include "ScaleTicks.h"

#include <QPainter>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// These lengths and gaps are in pixels at scale 1. Painting multiplies each by scale_, while
// YScaleWidth and NameLineWidth use them as they stand.
constexpr int XTickLength = 7;
constexpr int XShortTickLength = 4;
constexpr int YTickLength = 6;
constexpr int TextGap = 2;        // between a tick's end and its number
constexpr int NameGap = 3;        // between the border and the ordinate's name
constexpr int LegendStroke = 14;  // a legend entry's stroke, before its name
constexpr int LegendGap = 4;      // between the stroke and the name
constexpr int LegendSpacing = 12; // between two entries
constexpr int LabelGap = 2;       // between an arrow's tip and its label

// Text items give their size in points; the chart lays out at 96 pixels per
// inch. Sizes are held to what a label could sensibly use on a chart.
int PointsToPixels(int points) {
    constexpr int Largest = 200;
    // Adding 36, half of 72, rounds to the nearest pixel instead of down: 8 points give (768 + 36)
    // / 72 = 11, and the limits 1 and 200 give 1 and 267.
    return (std::clamp(points, 1, Largest) * 96 + 36) / 72;
}

} // namespace

namespace {

QFont Scaled(QFont font, int scale) {
    // A QFont has its size either in pixels or in points, and pixelSize() is -1 for one set in
    // points, so the unit in use is the one that must be scaled.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * scale);
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

} // namespace

// bits_ is taken once, so the image must keep the same pixel buffer while this painter is used;
// reassigning or detaching it would leave bits_ pointing at the old one. stride_ counts pixels,
// not bytes. The initialisers depend on each other: metrics_ needs font_, and LineReach() reads
// mapping_ and scale_, so those members must be declared ahead of beyondEveryLine_.
ChartPainter::ChartPainter(QImage& image, const ChartSettings& settings, const QFont& font,
                           TextSprites& sprites, int scale)
    : image_(image), bits_(reinterpret_cast<QRgb*>(image.bits())),
      stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))), settings_(settings),
      font_(Scaled(font, scale)), metrics_(font_),
      mapping_(image.width(), image.height(), Scaled(settings.rims, scale), settings.ranges),
      sprites_(sprites), scale_(scale), beyondEveryLine_(mapping_.BoundsBeyond(LineReach())),
      onTop_(mapping_, settings.crossHair1, scale) {}

PixelRect ChartPainter::LineReach() const {
    // The widest line's blocks reach this far beyond the plotting area.
    constexpr int Widest = std::numeric_limits<decltype(ChartItem::LineWidth)>::max();
    // LineWidth is an 8-bit number, so Widest is 255 and the reach (255 + 1) / 2 = 128 pixels at
    // scale 1, 256 at scale 2. Widening the field's type widens the reach with it.
    const int reach = (Widest + 1) / 2 * scale_;
    const PixelRect plot = PlotRect();
    return {plot.left - reach, plot.top - reach, plot.right + reach, plot.bottom + reach};
}

// The mapped area names the first pixel of each border line, and a line is scale_ pixels thick, so
// the right and bottom edges move out by scale_ - 1. At scale 1 this equals mapping_.Area().
PixelRect ChartPainter::PlotRect() const {
    const PixelRect a = mapping_.Area();
    return {a.left, a.top, a.right + scale_ - 1, a.bottom + scale_ - 1};
}

void ChartPainter::SetLayering(Layering layering, LayerCoverage* coverage) {
    // Without a coverage the layering falls back to Plain, which is why the other code may use
    // coverage_ unchecked whenever layering_ is anything else.
    layering_ = coverage != nullptr ? layering : Layering::Plain;
    coverage_ = coverage;
}

void ChartPainter::ShowThroughCachedTexts() {
    if (layering_ == Layering::Under)
        coverage_->ShowThrough(bits_);
}

// The plotting area is filled after the scales and names, so whatever of them strays into it is
// covered, and before the underlay, whose items have to lie on the chart's colour.
void ChartPainter::PaintBackdrop() {
    image_.fill(settings_.windColor);
    PaintXScale();
    PaintYScale();
    PaintAxisNames();
    FillRect(PlotRect(), settings_.chartColor);
    if (settings_.underlay) {
        for (const ChartItem& item : *settings_.underlay)
            PaintItem(item);
    }
}

void ChartPainter::PaintXScale() {
    const PixelRect area = mapping_.Area();
    const ScaleTicks ticks =
        ScaleTicks::Linear(settings_.ranges.loX, settings_.ranges.hiX, settings_.shortTicksX);
    const bool bottom = settings_.xAxisPos == xapBottom;
    const int s = scale_;
    // Ticks start just outside the border line and run away from the area. With s = 2 and length 7
    // at the bottom they fill rows area.bottom + 2 to area.bottom + 15, which is 14 rows; at the
    // top they fill the 14 rows above area.top.
    const auto paintTicks = [&](const std::vector<double>& values, int length) {
        const int top = bottom ? area.bottom + s : area.top - length * s;
        const int end = bottom ? area.bottom + s - 1 + length * s : area.top - 1;
        for (double value : values) {
            // A reach of 0 drops ticks whose position falls outside the area.
            if (const auto column = mapping_.Column(value, 0))
                FillRect({*column, top, *column + s - 1, end}, settings_.scaleColor);
        }
    };
    paintTicks(ticks.minor, XShortTickLength);
    paintTicks(ticks.numbered, XTickLength);

    QPainter painter(&image_);
    painter.setFont(font_);
    // The baseline is set from the long ticks: the ascent is added below the area so the digits'
    // tops clear the gap, and the descent is taken off above it so their bottoms do.
    const int baseline = bottom
                             ? area.bottom + s - 1 + (XTickLength + TextGap) * s + metrics_.ascent()
                             : area.top - (XTickLength + TextGap) * s - metrics_.descent();
    for (double value : ticks.numbered) {
        if (const auto column = mapping_.Column(value, 0))
            DrawBackdropText(painter, QString::fromStdString(ticks.Label(value)), *column, baseline,
                             Qt::AlignHCenter);
    }
}

void ChartPainter::PaintYScale() {
    const PixelRect area = mapping_.Area();
    const ScaleTicks ticks = YTicks(settings_);
    const bool left = settings_.yAxisPos == yapLeft;
    const int s = scale_;
    // near is the tick's end at the border and far the outer one. With the axis on the left,
    // area.left = 50 and s = 1, they are 49 and 44, six pixels. On the left far is the smaller,
    // hence the min and max when the tick is filled.
    const int near = left ? area.left - 1 : area.right + s;
    const int far = left ? area.left - YTickLength * s : area.right + s - 1 + YTickLength * s;
    const int textEdge = left ? far - TextGap * s : far + TextGap * s;
    QPainter painter(&image_);
    painter.setFont(font_);
    for (double value : ticks.numbered) {
        const auto row = mapping_.Row(value, 0);
        if (!row)
            continue;
        FillRect({std::min(near, far), *row, std::max(near, far), *row + s - 1},
                 settings_.scaleColor);
        // Half the height of a capital below the tick's row puts the middle of the digits level
        // with the tick.
        const int baseline = *row + metrics_.capHeight() / 2;
        DrawBackdropText(painter, QString::fromStdString(ticks.Label(value)), textEdge, baseline,
                         left ? Qt::AlignRight : Qt::AlignLeft);
    }
}

// The painted numbers, the width reserved for them and the factor in the ordinate's name all take
// their ticks from here; separate settings in one of them would make a factor disagree with its
// numbers.
ScaleTicks ChartPainter::YTicks(const ChartSettings& settings) {
    return ScaleTicks::Linear(settings.ranges.loY, settings.ranges.hiY, false,
                              settings.commonFactorY);
}

// Needs only settings and a font, not a painted picture. The result is in pixels at scale 1, so
// the font has to be the unscaled one. With no numbered ticks it is still YTickLength + TextGap =
// 8.
int ChartPainter::YScaleWidth(const ChartSettings& settings, const QFont& font) {
    const ScaleTicks ticks = YTicks(settings);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const double value : ticks.numbered)
        widest =
            std::max(widest, metrics.horizontalAdvance(QString::fromStdString(ticks.Label(value))));
    return widest + YTickLength + TextGap;
}

QString ChartPainter::OrdinateName(const ChartSettings& settings) {
    const std::string factor = YTicks(settings).Factor();
    return factor.empty()
               ? settings.idOrdinate
               : settings.idOrdinate + QStringLiteral("  ") + QString::fromStdString(factor);
}

// Each legend entry adds 12 + 14 + 4 = 30 pixels to its text, the same parts LegendPlaces lays
// out. A name of 40 pixels with two entries of 20 comes to 40 + 2 * 50 = 140, again at scale 1.
int ChartPainter::NameLineWidth(const ChartSettings& settings, const QFont& font) {
    const QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(OrdinateName(settings));
    for (const ChartLegendEntry& entry : settings.legend)
        width += LegendSpacing + LegendStroke + LegendGap + metrics.horizontalAdvance(entry.text);
    return width;
}

// The abscissa's name goes one text line beyond the numbers, on the side of the x axis; the
// ordinate's name and the legend share a line on the opposite side, where no x numbers are in the
// way.
void ChartPainter::PaintAxisNames() {
    const PixelRect area = mapping_.Area();
    const int lineHeight = metrics_.height();
    const int s = scale_;
    QPainter painter(&image_);
    painter.setFont(font_);
    const QString ordinate = OrdinateName(settings_);
    if (settings_.xAxisPos == xapBottom) {
        // This is the baseline PaintXScale gives its numbers, worked out a second time. The two
        // must change together or the name runs into the numbers; the same goes for the branch
        // with the axis on top.
        const int numbers = area.bottom + s - 1 + (XTickLength + TextGap) * s + metrics_.ascent();
        DrawBackdropText(painter, settings_.idAbscissa, (area.left + area.right) / 2,
                         numbers + lineHeight, Qt::AlignHCenter);
        DrawBackdropText(painter, ordinate, area.left, area.top - NameGap * s - metrics_.descent(),
                         Qt::AlignLeft);
        PaintLegend(painter, area.top - NameGap * s - metrics_.descent());
    } else {
        const int numbers = area.top - (XTickLength + TextGap) * s - metrics_.descent();
        DrawBackdropText(painter, settings_.idAbscissa, (area.left + area.right) / 2,
                         numbers - lineHeight, Qt::AlignHCenter);
        // The ordinate's name goes below the area, and the legend on its line.
        const int baseline = area.bottom + s - 1 + NameGap * s + metrics_.ascent();
        DrawBackdropText(painter, ordinate, area.left, baseline, Qt::AlignLeft);
        PaintLegend(painter, baseline);
    }
}

void ChartPainter::PaintLegend(QPainter& painter, int baseline) {
    if (settings_.legend.empty())
        return;
    const int s = scale_;
    // The places come back in the legend's order, one for each entry, so the same index serves
    // both lists.
    const std::vector<LegendPlace> places = LegendPlaces(baseline);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const LegendPlace& place = places[i];
        FillRect(place.stroke, settings_.legend[i].color);
        DrawBackdropText(painter, settings_.legend[i].text, place.stroke.right + 1 + LegendGap * s,
                         baseline, Qt::AlignLeft);
    }
}

std::vector<ChartPainter::LegendPlace> ChartPainter::LegendPlaces(int baseline) const {
    // Flush right: laid from the last entry leftwards.
    const int s = scale_;
    // The stroke is 2 * s rows thick and sits about a third of the ascent above the baseline,
    // level with the body of the text. With an ascent of 11, s = 1 and a baseline of 100 it fills
    // rows 95 and 96.
    const int strokeTop = baseline - (metrics_.ascent() + 1) / 3 - s;
    std::vector<LegendPlace> places(settings_.legend.size());
    int right = mapping_.Area().right + s - 1;
    for (std::size_t i = places.size(); i > 0; --i) {
        const int text = metrics_.horizontalAdvance(settings_.legend[i - 1].text);
        // Example at scale 1 with right = 300 and a text of 20 pixels: left = 300 - 20 + 1 - 4 -
        // 14 = 263, the stroke fills 263 to 276, and PaintLegend starts the text at 281, so it
        // ends on 300. The entry before it then has right = 251.
        const int left = right - text + 1 - LegendGap * s - LegendStroke * s;
        places[i - 1].stroke = {left, strokeTop, left + LegendStroke * s - 1,
                                strokeTop + 2 * s - 1};
        right = left - LegendSpacing * s;
    }
    return places;
}

// x is the text's first pixel when aligned left, its middle when centred and its last pixel when
// aligned right: x = 40 with a width of 10 starts at 31. The drawing goes through QPainter, so
// neither coverage_ nor touched_ hears of these pixels.
void ChartPainter::DrawBackdropText(QPainter& painter, const QString& text, int x, int baseline,
                                    Qt::Alignment horizontal) {
    if (text.isEmpty())
        return;
    const int width = metrics_.horizontalAdvance(text);
    int left = x;
    if (horizontal == Qt::AlignHCenter)
        left = x - width / 2;
    else if (horizontal == Qt::AlignRight)
        left = x - width + 1;
    painter.setPen(QColor::fromRgba(settings_.fontColor));
    painter.drawText(QPoint(left, baseline), text);
}

void ChartPainter::PaintItem(const ChartItem& item, std::size_t index) {
    if (!mapping_.Valid())
        return;
    // The place is held to the highest one coverage_ can store before it is narrowed to 32 bits. A
    // caller with no real place, such as PaintOverlay, passes the largest size_t and so lands on
    // HighestPlace.
    index_ = static_cast<std::uint32_t>(std::min<std::size_t>(index, LayerCoverage::HighestPlace));
    // Another kind of item may paint over the remembered dot, after which a repeat of that dot
    // would show again and must not be skipped.
    if (item.Kind != ItemKind::Line)
        lastDot_.reset();
    switch (item.Kind) {
    case ItemKind::Mark:
        PaintMark(item);
        break;
    case ItemKind::Line:
        PaintLine(item);
        break;
    case ItemKind::Ellipse:
        PaintEllipse(item);
        break;
    case ItemKind::Text:
        PaintText(item);
        break;
    case ItemKind::Arrow:
        PaintArrow(item);
        break;
    default:
        break; // kinds this chart does not draw
    }
}

void ChartPainter::PaintMark(const ChartItem& item) {
    // The reach of 8 * scale_ keeps marks centred just outside the area, so the part of them that
    // reaches in still shows. Farther ones are dropped before any pixel is made.
    const auto column = mapping_.Column(item.X1, 8 * scale_);
    const auto row = mapping_.Row(item.Y1, 8 * scale_);
    if (!column || !row)
        return;
    PutPixels(MarkPixels(item.MarkCode, *column, *row, scale_), item.Color, scale_, 0, PlotRect());
}

void ChartPainter::PaintEllipse(const ChartItem& item) {
    // A width of 0 is drawn as 1.
    const int width = std::max<int>(item.LineWidth, 1) * scale_;
    const PixelRect area = PlotRect();
    // The area is cut to the image here because PutRuns writes the spans it is given without
    // clipping them.
    const PixelRect plot{std::max(area.left, 0), std::max(area.top, 0),
                         std::min(area.right, image_.width() - 1),
                         std::min(area.bottom, image_.height() - 1)};
    const long double box[] = {mapping_.ColumnF(item.X1), mapping_.RowF(item.Y1),
                               mapping_.ColumnF(item.X2), mapping_.RowF(item.Y2)};
    // An outline reaching this far beyond the picture would not fit a
    // pixel's number, nor pass through the picture as a visible curve.
    constexpr long double Far = 1e9L;
    // The test is negated so that NaN, which fails every comparison, is turned away along with
    // positions too far out.
    for (const long double edge : box)
        if (!(std::fabs(edge) < Far))
            return;
    PutSpans(EllipseSpans(box[0], box[1], box[2], box[3], width, plot), item.Color);
}

void ChartPainter::PaintLine(const ChartItem& item) {
    // Painting a pixel again in its own colour changes nothing on a plain
    // picture or over the layer; under it, the line's place in the list
    // counts. Told in data coordinates, before anything is placed.
    const bool repeatsAllowed = layering_ == Layering::Plain || layering_ == Layering::Over;
    if (repeatsAllowed && lastDot_ && lastDot_->Repeated(item))
        return;
    // A trace that has long left the chart is most of a long run's lines:
    // they are told apart in data coordinates, before any is placed.
    if (beyondEveryLine_.BothBeyond(item.X1, item.Y1, item.X2, item.Y2))
        return;
    const PixelRect plot = PlotRect();
    const auto [size, before] = BlockOf(item.LineWidth, scale_);
    // A block covers `before` pixels ahead of its own and `after` behind it. With a size of 4 and
    // before = 1, after is 2: a pixel at plot.left - 2 still paints column plot.left, and one at
    // plot.right + 1 still paints plot.right. The clip is widened by just that much.
    const int after = size - 1 - before;
    // Pixels just outside still reach in with their blocks.
    const PixelRect clip{plot.left - after, plot.top - after, plot.right + before,
                         plot.bottom + before};
    const long double x1 = mapping_.ColumnF(item.X1);
    const long double y1 = mapping_.RowF(item.Y1);
    const long double x2 = mapping_.ColumnF(item.X2);
    const long double y2 = mapping_.RowF(item.Y2);
    if (repeatsAllowed) {
        // Assigned even when the line is no dot: a longer line may have painted over the
        // remembered pixel, so the old dot must be forgotten. Lines that returned earlier painted
        // nothing and may leave it in place.
        lastDot_ = DotOf(item, x1, y1, x2, y2, clip);
        if (lastDot_ && !lastDot_->Bound(mapping_))
            lastDot_.reset();
    }
    if (HiddenOnTop(x1, y1, x2, y2, size, before))
        return;
    PutPixels(LinePixels(x1, y1, x2, y2, clip, item.PenStyle, scale_), item.Color, size, before,
              plot);
}

// Yields the single pixel a line amounts to, or none when its ends round to different pixels or
// lie outside the clip. Ends less than a pixel apart can still differ: columns 10.2 and 10.7 round
// to 10 and 11.
std::optional<ChartPainter::Dot> ChartPainter::DotOf(const ChartItem& item, long double x1,
                                                     long double y1, long double x2, long double y2,
                                                     PixelRect clip) {
    // Most lines are longer: told apart before anything is rounded.
    if (!(std::fabs(x2 - x1) < 1 && std::fabs(y2 - y1) < 1))
        return std::nullopt;
    const auto inside = [&](long double x, long double y) {
        return x >= clip.left - 0.5L && x <= clip.right + 0.5L && y >= clip.top - 0.5L &&
               y <= clip.bottom + 0.5L;
    };
    if (!inside(x1, y1) || !inside(x2, y2))
        return std::nullopt;
    // Only now are the positions known to be near the plotting area and so to fit an int.
    const auto column = static_cast<int>(RoundHalfEven(x1));
    const auto row = static_cast<int>(RoundHalfEven(y1));
    if (RoundHalfEven(x2) != column || RoundHalfEven(y2) != row)
        return std::nullopt;
    return Dot{column, row, item.Color, item.LineWidth, item.PenStyle};
}

bool ChartPainter::Dot::Bound(const ChartMapping& mapping) {
    // The data that maps strictly within the pixel, a hair inside it; each
    // bound checked forwards, the mapping never going back as the data grows.
    constexpr long double Hair = 1e-6L;
    const long double left = x - 0.5L;
    const long double right = x + 0.5L;
    const long double top = y - 0.5L;
    const long double bottom = y + 0.5L;
    // For column 100 the bounds are the data at 99.500001 and 100.499999. Exact halves stay out
    // because they go to the even neighbour: 100.5 rounds to 100, not to 101. Rows grow downwards
    // while y grows upwards, so loY comes from the bottom edge and hiY from the top.
    loX = static_cast<double>(mapping.XAtColumn(left + Hair));
    hiX = static_cast<double>(mapping.XAtColumn(right - Hair));
    loY = static_cast<double>(mapping.YAtRow(bottom - Hair));
    hiY = static_cast<double>(mapping.YAtRow(top + Hair));
    // False when the data range is too fine for doubles to mark off this pixel; PaintLine then
    // forgets the dot, since the bounds could take in data of a neighbouring pixel.
    return loX <= hiX && loY <= hiY && mapping.ColumnF(loX) > left &&
           mapping.ColumnF(hiX) < right && mapping.RowF(loY) < bottom && mapping.RowF(hiY) > top;
}

// Both ends within the bounds means both map to the dot's pixel, so the line would paint exactly
// the same block again, provided colour, width and style agree too. A NaN coordinate fails the
// comparisons and is never a repeat.
bool ChartPainter::Dot::Repeated(const ChartItem& item) const {
    return item.X1 >= loX && item.X1 <= hiX && item.X2 >= loX && item.X2 <= hiX && item.Y1 >= loY &&
           item.Y1 <= hiY && item.Y2 >= loY && item.Y2 <= hiY && item.Color == color &&
           item.LineWidth == width && item.PenStyle == style;
}

// Tells whether a line would lie wholly beneath the border or the crosshair, so that PaintLine can
// leave it out. Only exactly upright or level lines are recognised; a false result merely means
// the line is painted as usual.
bool ChartPainter::HiddenOnTop(long double x1, long double y1, long double x2, long double y2,
                               int size, int before) const {
    // Only the cached layer holds the border and the crosshair over every
    // item; a plain paint puts them on last.
    if (layering_ != Layering::Over && layering_ != Layering::Under)
        return false;
    // A line whose ends lie on one column keeps it exactly when cut to the
    // clip, so every pixel of it lies in the column its ends round to; the
    // same for a row. Its blocks are cut at the plotting area, which the
    // strips span.
    const PixelRect plot = PlotRect();
    if (x1 == x2) {
        // RoundToPixel gives none for a column outside the plot, and such a line is painted as
        // usual. Otherwise the whole width must be covered: column 50 with size 3 and before = 1
        // asks for 49 to 51.
        const auto column = RoundToPixel(x1, plot.left, plot.right);
        if (column && onTop_.CoversColumns(*column - before, *column - before + size - 1))
            return true;
    }
    if (y1 == y2) {
        const auto row = RoundToPixel(y1, plot.top, plot.bottom);
        if (row && onTop_.CoversRows(*row - before, *row - before + size - 1))
            return true;
    }
    return false;
}

void ChartPainter::PaintText(const ChartItem& item) {
    if (item.Text.isEmpty())
        return;
    const long double x = mapping_.ColumnF(item.X1);
    const long double y = mapping_.RowF(item.Y1);
    // Far beyond any text's size from the chart: nothing of it can show, and
    // the anchor need not become an integer.
    constexpr long double Reach = 1e6L;
    if (!(std::fabs(x) < Reach && std::fabs(y) < Reach))
        return;

    QFont font = font_;
    font.setPixelSize(PointsToPixels(item.TextSize) * scale_);
    // The reference points into the sprite cache, which may drop entries when others are made, so
    // it is used up before the next Get.
    const TextSprites::Sprite& sprite = sprites_.Get(item.Text, font, item.Color);
    const int width = sprite.image.width();
    const int height = sprite.image.height();
    // The same rounding as every other item, so a label sits on the pixel a
    // mark at its anchor would.
    const int anchorX = static_cast<int>(RoundHalfEven(x));
    const int anchorY = static_cast<int>(RoundHalfEven(y));
    // With an anchor at 100 and a width of 21 the text covers 90 to 110 when centred, 100 to 120
    // when left-justified and 79 to 99 when right-justified, where it stops just short of the
    // anchor.
    int left = anchorX - width / 2;
    if (settings_.textAlignment == taLeftJustify)
        left = anchorX;
    else if (settings_.textAlignment == taRightJustify)
        left = anchorX - width;
    const int top = anchorY - height / 2;

    PutSprite(sprite.image, left, top);
}

void ChartPainter::PutSprite(const QImage& sprite, int left, int top) {
    const PixelRect plot = PlotRect();
    // The clip is the overlap of plot, sprite and image, which keeps both the sprite's index px -
    // left and the picture's index in range. If they do not overlap, the loops do not run.
    const PixelRect clip{std::max({plot.left, left, 0}), std::max({plot.top, top, 0}),
                         std::min({plot.right, left + sprite.width() - 1, image_.width() - 1}),
                         std::min({plot.bottom, top + sprite.height() - 1, image_.height() - 1})};
    for (int py = clip.top; py <= clip.bottom; ++py) {
        const auto* line = reinterpret_cast<const QRgb*>(sprite.constScanLine(py - top));
        for (int px = clip.left; px <= clip.right; ++px) {
            // An opaque background fills the sprite's whole rectangle, transparent pixels
            // included, before the glyph is blended on. A glyph's pixel is then painted twice and
            // may appear twice in touched_.
            if (settings_.textBkStyle == tbOpaque)
                Plot(px, py, settings_.chartColor);
            if (qAlpha(line[px - left]) != 0)
                Blend(px, py, line[px - left]);
        }
    }
}

int ChartPainter::ShaftWidth(const ChartItem& item) {
    // An arrow is never thinner than the designed shaft; a wider one is asked for.
    return std::max<int>(ArrowPixels::ShaftWidth, item.LineWidth);
}

ArrowPixels ChartPainter::ArrowOf(const ChartItem& item) const {
    return ArrowShape(mapping_.ColumnF(item.X1), mapping_.RowF(item.Y1), mapping_.ColumnF(item.X2),
                      mapping_.RowF(item.Y2), PlotRect(), scale_, ShaftWidth(item));
}

void ChartPainter::PaintArrowShape(const ChartItem& item, const ArrowPixels& arrow) {
    const PixelRect plot = PlotRect();
    const int width = ShaftWidth(item);
    // The shaft's blocks are centred on its line: a width of 5 has 2 pixels before and 2 after, a
    // width of 4 has 1 and 2, each times scale_. The head's pixels already form the full shape and
    // are only enlarged by the scale.
    PutPixels(arrow.shaft, item.Color, width * scale_, (width - 1) / 2 * scale_, plot);
    PutPixels(arrow.head, item.Color, scale_, 0, plot);
}

// A label needs a text and a tip inside the plotting area; an arrow that points out of view goes
// without one.
bool ChartPainter::Labelled(const ChartItem& item, const ArrowPixels& arrow) const {
    if (!arrow.tip || item.Text.isEmpty())
        return false;
    const PixelRect plot = PlotRect();
    return arrow.tip->x >= plot.left && arrow.tip->x <= plot.right && arrow.tip->y >= plot.top &&
           arrow.tip->y <= plot.bottom;
}

// The result refers to the cache's own image and is good only until another sprite is asked for.
// Callers that need several sizes copy width and height and fetch the sprite again to paint it.
const QImage& ChartPainter::LabelSprite(const ChartItem& item) {
    QFont font = font_;
    font.setPixelSize(PointsToPixels(item.TextSize) * scale_);
    return sprites_.Get(item.Text, font, item.Color).image;
}

void ChartPainter::PaintArrow(const ChartItem& item) {
    const ArrowPixels arrow = ArrowOf(item);
    PaintArrowShape(item, arrow);
    if (!Labelled(item, arrow))
        return;
    // An arrow from the list has its label placed on its own, without regard to other arrows; only
    // PaintOverlay arranges labels together.
    const QImage& sprite = LabelSprite(item);
    const PixelRect box = ArrowLabels::BeyondTip({&arrow, sprite.width(), sprite.height()},
                                                 LabelGap * scale_, scale_);
    PutSprite(sprite, box.left, box.top);
}

// Works out the shape of each arrow and a place for its label without painting anything. The
// results keep pointers to the given items, which must outlive them.
std::vector<ChartPainter::OverlayArrow>
ChartPainter::PlaceOverlayArrows(std::span<const ChartItem> items) {
    std::vector<OverlayArrow> arrows;
    if (!mapping_.Valid())
        return arrows;
    for (const ChartItem& item : items) {
        if (item.Kind == ItemKind::Arrow)
            arrows.push_back({ArrowOf(item), {}, &item});
    }
    // A second pass, because each label holds a pointer to its arrow inside `arrows`: adding to
    // that vector afterwards could move its elements and leave the pointers dangling.
    std::vector<ArrowLabel> labels;
    labels.reserve(arrows.size());
    for (const OverlayArrow& a : arrows) {
        ArrowLabel label{&a.arrow, 0, 0};
        if (Labelled(*a.item, a.arrow)) {
            const QImage& sprite = LabelSprite(*a.item);
            label.width = sprite.width();
            label.height = sprite.height();
        }
        // Arrows without a label are passed on too, with a size of 0 by 0, so that boxes[i]
        // belongs to arrows[i] and Place knows of their shapes as well.
        labels.push_back(label);
    }
    const std::vector<PixelRect> boxes = ArrowLabels::Place(labels, LabelGap * scale_, scale_);
    for (std::size_t i = 0; i < arrows.size(); ++i)
        arrows[i].label = boxes[i];
    return arrows;
}

void ChartPainter::PaintOverlay(std::span<const ChartItem> items) {
    if (!mapping_.Valid())
        return;
    // The shapes first, in the items' order, so an item drawn later lies
    // over an earlier one; then the arrows' labels, placed together so that
    // none prints over another or over another arrow's head.
    const std::vector<OverlayArrow> arrows = PlaceOverlayArrows(items);
    // `arrows` holds the items of kind Arrow in the items' order, so advancing once for each arrow
    // met below keeps the two in step. A change to the filter in PlaceOverlayArrows must be made
    // here too.
    auto next = arrows.begin();
    lastDot_.reset();
    for (const ChartItem& item : items) {
        if (item.Kind == ItemKind::Arrow) {
            // Arrows bypass PaintItem here, so its two duties, forgetting the dot and setting the
            // place, are done by hand. The other items get the same HighestPlace, which is also
            // what the labels are painted with afterwards.
            lastDot_.reset();
            index_ = LayerCoverage::HighestPlace;
            PaintArrowShape(item, (next++)->arrow);
        } else {
            PaintItem(item, std::numeric_limits<std::size_t>::max());
        }
    }
    for (const OverlayArrow& a : arrows) {
        // Taken again to paint: the cache may have dropped a sprite not in
        // use while the others were made.
        if (Labelled(*a.item, a.arrow))
            PutSprite(LabelSprite(*a.item), a.label.left, a.label.top);
    }
}

void ChartPainter::PaintBorder() {
    const PixelRect a = mapping_.Area();
    const int s = scale_;
    const TColor c = settings_.scaleColor;
    // Four strips, each s pixels thick, starting on the area's lines and ending on the edges of
    // PlotRect(). FillRect asks no coverage, so the border replaces whatever is there.
    FillRect({a.left, a.top, a.right + s - 1, a.top + s - 1}, c);
    FillRect({a.left, a.bottom, a.right + s - 1, a.bottom + s - 1}, c);
    FillRect({a.left, a.top, a.left + s - 1, a.bottom + s - 1}, c);
    FillRect({a.right, a.top, a.right + s - 1, a.bottom + s - 1}, c);
}

void ChartPainter::PaintCrossHair() {
    const TCrossHair& hair = settings_.crossHair1;
    if (hair.Mode == chOff || !mapping_.Valid())
        return;
    const PixelRect a = mapping_.Area();
    const int s = scale_;
    // The crosshair stays within the border's strips: with an area from 10 to 110 and s = 2 the
    // border takes 10 to 11 and 110 to 111, leaving 12 to 109. The same rectangle serves as clip,
    // so a wide hair does not spill onto the border.
    const PixelRect inside{a.left + s, a.top + s, a.right - 1, a.bottom - 1};
    const auto [size, before] = BlockOf(hair.LineWid, s);
    if (const auto row = CoveredStrips::CrossHairRow(mapping_, hair, s))
        PutPixels(LinePixels(inside.left, *row, inside.right, *row, inside, hair.LineType, s),
                  hair.Color, size, before, inside);
    if (const auto column = CoveredStrips::CrossHairColumn(mapping_, hair, s))
        PutPixels(LinePixels(*column, inside.top, *column, inside.bottom, inside, hair.LineType, s),
                  hair.Color, size, before, inside);
}

// Plot with the layering known at compile time. Plain and Under are written out for speed; Over
// and Top need the full bookkeeping and go through Plot, which fills touched_ itself, hence the
// early return.
template <Layering L> void ChartPainter::PlotAs(int x, int y, TColor color) {
    const qsizetype at = y * stride_ + x;
    if constexpr (L == Layering::Under) {
        if (!coverage_->AdmitsUnder(at, index_))
            return;
        bits_[at] = color;
        coverage_->PaintedUnder(at, index_);
    } else if constexpr (L == Layering::Plain) {
        bits_[at] = color;
    } else {
        Plot(x, y, color);
        return;
    }
    if (touched_ != nullptr)
        touched_->push_back(PictureChanges::Pack(x, y));
}

template <Layering L>
void ChartPainter::PutBlocks(std::span<const Pixel> pixels, TColor color, int size, int before,
                             PixelRect clip) {
    // Neighbouring pixels of a line share most of their blocks; a pixel
    // painted again in the same colour changes nothing, so each block paints
    // only what the one before it left out.
    PixelRect previous;
    constexpr std::size_t Ahead = 16; // see PictureChanges::Restore
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i + Ahead < pixels.size()) {
            const Pixel& next = pixels[i + Ahead];
            // Only a hint to the processor to fetch the memory for writing. A prefetch does not
            // fault, so the far edges of the picture need no check.
            __builtin_prefetch(
                bits_ + std::max(0, next.y - before) * stride_ + std::max(0, next.x - before), 1);
        }
        const Pixel& p = pixels[i];
        const PixelRect block{p.x - before, p.y - before, p.x - before + size - 1,
                              p.y - before + size - 1};
        const int top = std::max(block.top, clip.top);
        const int bottom = std::min(block.bottom, clip.bottom);
        const int left = std::max(block.left, clip.left);
        const int right = std::min(block.right, clip.right);
        for (int y = top; y <= bottom; ++y) {
            // `previous` is the whole block, not cut to the clip; what the clip removed from it is
            // removed from this block too. It must start out holding no pixel, or the first block
            // would leave a gap.
            const bool shared = y >= previous.top && y <= previous.bottom;
            for (int x = left; x <= right; ++x) {
                // The loop's own ++x then goes on just after the shared part. For pixels 10 and 11
                // of a row, with size 3 and before = 1, the blocks are 9 to 11 and 10 to 12, and
                // the second paints only 12.
                if (shared && x >= previous.left && x <= previous.right)
                    x = previous.right; // painted with the block before
                else
                    PlotAs<L>(x, y, color);
            }
        }
        previous = block;
    }
}

template <class Paint> void ChartPainter::Layered(Paint paint) {
    // The layering is the same for every pixel of an item: settled once here,
    // it leaves the inner loop a few instructions a pixel.
    switch (layering_) {
    case Layering::Plain:
        paint.template operator()<Layering::Plain>();
        break;
    case Layering::Over:
        paint.template operator()<Layering::Over>();
        break;
    case Layering::Under:
        paint.template operator()<Layering::Under>();
        break;
    case Layering::Top:
        paint.template operator()<Layering::Top>();
        break;
    }
}

void ChartPainter::PutPixels(std::span<const Pixel> pixels, TColor color, int size, int before,
                             PixelRect clip) {
    // Cutting the clip to the image here is what lets PutBlocks and PlotAs write through bits_
    // without checking each pixel.
    clip = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, image_.width() - 1),
            std::min(clip.bottom, image_.height() - 1)};
    Layered([&]<Layering L>() { PutBlocks<L>(pixels, color, size, before, clip); });
}

// Writes the spans as they come, so they must already lie inside the image; PaintEllipse sees to
// that with the rectangle it passes to EllipseSpans.
template <Layering L> void ChartPainter::PutRuns(std::span<const PixelSpan> spans, TColor color) {
    for (const PixelSpan& span : spans) {
        for (int x = span.left; x <= span.right; ++x)
            PlotAs<L>(x, span.y, color);
    }
}

void ChartPainter::PutSpans(std::span<const PixelSpan> spans, TColor color) {
    Layered([&]<Layering L>() { PutRuns<L>(spans, color); });
}

// Under the layer the answer depends on the item's place as well as the pixel, over it on the
// pixel alone. Plain and Top painting is never refused.
bool ChartPainter::Admits(qsizetype at) const {
    switch (layering_) {
    case Layering::Under:
        return coverage_->AdmitsUnder(at, index_);
    case Layering::Over:
        return coverage_->AdmitsOver(at);
    default:
        return true;
    }
}

// Has to run before the pixel is written: NoteOver is handed the colour still standing there,
// which is gone afterwards.
void ChartPainter::Painting(int x, int y, qsizetype at) {
    if (layering_ == Layering::Over)
        coverage_->NoteOver(PictureChanges::Pack(x, y), at, bits_[at], index_);
}

// The counterpart of Painting, run once the pixel is written. Each layering reports to coverage_
// in its own way, Plain not at all, while touched_ gets the position under every layering.
void ChartPainter::Painted(int x, int y, qsizetype at, QRgb source, QRgb before) {
    if (layering_ == Layering::Over)
        coverage_->PaintedOver(at, index_, source, before);
    else if (layering_ == Layering::Under)
        coverage_->PaintedUnder(at, index_);
    else if (layering_ == Layering::Top)
        coverage_->PaintedTop(at);
    if (touched_ != nullptr)
        touched_->push_back(PictureChanges::Pack(x, y));
}

// The colour a blend has to mix with. Under the layer the picture's pixel need not be what lies
// directly beneath this item, so coverage_ works it out from the item's place.
QRgb ChartPainter::Below(qsizetype at) const {
    if (layering_ == Layering::Under)
        return coverage_->BelowUnder(at, index_, bits_[at]);
    return bits_[at];
}

void ChartPainter::Plot(int x, int y, TColor color) {
    const qsizetype at = y * stride_ + x;
    if (!Admits(at))
        return;
    Painting(x, y, at);
    bits_[at] = color;
    Painted(x, y, at);
}

void ChartPainter::Blend(int x, int y, QRgb source) {
    const qsizetype at = y * stride_ + x;
    if (!Admits(at))
        return;
    Painting(x, y, at);
    // Read before the write below, and kept because Painted passes both the source and the colour
    // beneath it on to coverage_.
    const QRgb before = Below(at);
    bits_[at] = LayerCoverage::Over(source, before);
    Painted(x, y, at, source, before);
}

// Fills without asking Admits, so it replaces pixels whatever the layering; it suits the backdrop,
// legend strokes and border, not list items.
void ChartPainter::FillRect(PixelRect rect, TColor color) {
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, image_.width() - 1);
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, image_.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        QRgb* line = bits_ + y * stride_;
        // The max keeps the end from falling before the start when nothing is left of the
        // rectangle: left = 12 and right = 5 give an empty range at 12.
        std::fill(line + left, line + std::max(left, right + 1), color);
        // Reporting pixel by pixel costs more than the fill itself, so a plain paint with no
        // touched_ list skips it.
        if (layering_ == Layering::Top || touched_ != nullptr) {
            for (int x = left; x <= right; ++x)
                Painted(x, y, y * stride_ + x);
        }
    }
}
