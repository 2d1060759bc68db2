#pragma once

// The chart component: a plotting area with scales, axis names and a display
// list of marks, lines and texts in data coordinates. It stands on Qt Widgets
// alone; it knows nothing of the physics shown or of the window around it, so
// the pure parts (mapping, ticks, line and mark pixels) take plain numbers.

#include "ChartCurves.h"
#include "ChartDisplayList.h"
#include "ChartItemHandle.h"
#include "ChartMapping.h"
#include "ChartSettings.h"
#include "LayerCache.h"
#include "PictureChanges.h"
#include "TextSprites.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QMenu;

// A chart control: a plotting area with linear scales and axis names, and a
// display list of marks, lines and texts drawn in data coordinates.
//
// Nothing repaints on its own: settings and items change freely, and the
// picture changes when the program calls Redraw. The window system's repaints
// show the last picture.
//
// Redraw keeps its cost flat however long the list grows: items that have not
// changed since they were first painted, texts among them, stay in a cached
// picture of the backdrop, and only the items before them (those edited lately)
// are painted again, underneath the cached ones where those cover them and
// through the smoothed edges of cached texts. An edit of one of the latest
// items takes only the items from it on off the cached picture and paints
// them again, and an edit of an item added since the last Redraw is no edit
// at all. Only the pixels that differ from the cached picture are put back
// and shown again, so a redraw costs what changed, not the size of the chart.
class TPlotChart : public QWidget {
    Q_OBJECT

public:
    explicit TPlotChart(QWidget* parent = nullptr);

    // Display list.
    void AddMarkItem(double x, double y, std::uint8_t code);
    void AddTextItem(double x, double y, int size, const QString& text);
    void AddLineItem(double x1, double y1, double x2, double y2);
    // An arrow from (x1, y1) to (x2, y2) with a filled head at the second
    // point; a label, when given, stands just beyond the head.
    void AddArrowItem(double x1, double y1, double x2, double y2, const QString& label = {});
    // A null handle on an empty list.
    ChartItemHandle LastItem() {
        return items_.Count() == 0 ? ChartItemHandle()
                                   : ChartItemHandle(items_, items_.Count() - 1);
    }
    void DropLastItem() { items_.DropLast(); }
    // Drops the items from `count` on at once, keeping their room for the
    // items added next; ReleaseDroppedItems gives it back.
    void DropItemsFrom(std::size_t count) { items_.DropFrom(count); }
    void ReleaseDroppedItems() { items_.ReleaseDropped(); }
    // The items dropped since the last one added stay as they were: a
    // program going back and forth takes them back instead of adding the
    // same items again. KeptItem(0) is the first after the last item.
    std::size_t KeptItemCount() const { return items_.Kept(); }
    const ChartItem& KeptItem(std::size_t index) const { return items_.At(items_.Count() + index); }
    void TakeBackKeptItems(std::size_t count) { items_.TakeBack(count); }
    std::size_t ItemCount() const { return items_.Count(); }
    const ChartItem& Item(std::size_t index) const { return items_.At(index); }
    // Draws only the first `count` items of the list and none after them,
    // for a picture that must not give those away; with none, every item
    // again. Such a picture is painted afresh on each Redraw.
    void SetDrawnItemCount(std::optional<std::size_t> count) { drawnItems_ = count; }
    std::optional<std::size_t> DrawnItemCount() const { return drawnItems_; }

    // Items drawn over every item of the display list and under the border,
    // such as indicators that follow a moving item on every redraw. They are
    // painted afresh each time and never cached, so replacing them on every
    // redraw costs only their own pixels.
    void SetOverlay(std::vector<ChartItem> items) { overlay_ = std::move(items); }
    // Items drawn under every item of the display list, with the plotting
    // area, such as paths kept for comparison. They cost nothing on a
    // redraw until they change; a change paints the whole chart once.
    void SetUnderlay(std::vector<ChartItem> items);
    std::size_t UnderlaySize() const { return settings_.underlay ? settings_.underlay->size() : 0; }
    const std::vector<ChartItem>& Overlay() const { return overlay_; }
    // Where the overlay's arrows put their heads and labels, in pixels of
    // the picture, one entry an arrow in the overlay's order; a box is empty
    // where there is none.
    struct ArrowPlace {
        QRect head;
        QRect label;
    };
    std::vector<ArrowPlace> OverlayArrowPlaces();

    // Curves: solid lines through points added one at a time, each in its
    // own colour and width, laid out as line items (see ChartCurves). A
    // chart with curves lists nothing else. Its lines are laid again when
    // the ranges or the size change, at the next Redraw.
    int AddCurve(TColor color, std::uint8_t width = 1);
    void AddCurvePoint(int curve, double x, double y);
    // The curve's next point starts a new piece: a gap where it is undefined.
    void BreakCurve(int curve) { curves_.Break(curve); }
    // Forgets every point and gives back their room; those added next are
    // laid out all at once at the next Redraw, as a whole new set of curves
    // is best laid.
    void ClearCurvePoints() {
        curves_.ClearPoints(items_);
        curveLayout_.reset();
    }
    std::size_t CurvePointCount() const { return curves_.PointCount(); }
    // Room for `count` more points in all, added next.
    void ReserveCurvePoints(std::size_t count) { curves_.Reserve(curves_.PointCount() + count); }

    // A vertical line across the plotting area at `x`, such as the present
    // instant on a graph over time: over every listed item and under the
    // overlay, painted afresh on each redraw. None hides it.
    void SetCursorX(std::optional<double> x, TColor color = clBlack, std::uint8_t width = 1);
    std::optional<double> CursorX() const { return cursorX_; }

    void Redraw();
    const QImage& Picture() const { return picture_; }
    // The whole picture painted afresh from every item, as Redraw shows it.
    QImage RenderFromScratch();
    // Puts the picture on the clipboard as an image, exactly as shown: at the
    // device's resolution and as of the last Redraw.
    void CopyToClipboard();

    // The pointer over the plotting area: the pixel of the control under it
    // and the data coordinates of that pixel.
    struct PointerPlace {
        QPoint pixel;
        double x = 0.0;
        double y = 0.0;
    };
    // Where the pointer rests over the plotting area; none while it is
    // elsewhere, off the control or under the chart's menu. PointerMoved
    // tells when this may have changed.
    std::optional<PointerPlace> Pointer() const;
    // The pointer's shape over the whole control while one is held, in place
    // of the cross the plotting area shows; none gives the chart's own back.
    void HoldCursor(std::optional<Qt::CursorShape> shape);
    // The data coordinates at a point of the control, between pixels too;
    // a point beyond the plotting area gives its nearest point on the area's
    // edge. None while the chart maps nothing.
    std::optional<QPointF> DataAt(QPointF at) const;
    // The point of the control where data coordinates (x, y) lie; none
    // while the chart maps nothing.
    std::optional<QPointF> PointAt(double x, double y) const;
    // The right button's menu, its first entry "Kopiuj wykres"; made on first use.
    QMenu* ContextMenu();
    // Opens that menu at a place on the screen, as the right button does there.
    void PopUpMenu(QPoint globalPos);

    // Ranges. Setting a bound closer than the minimum span to the opposite
    // one pushes the opposite one away to exactly that span.
    double RangeLoX() const { return settings_.ranges.loX; }
    double RangeHiX() const { return settings_.ranges.hiX; }
    double RangeLoY() const { return settings_.ranges.loY; }
    double RangeHiY() const { return settings_.ranges.hiY; }
    void SetRangeLoX(double value);
    void SetRangeHiX(double value);
    void SetRangeLoY(double value);
    void SetRangeHiY(double value);
    double MinRangeX() const { return settings_.minRangeX; }
    double MinRangeY() const { return settings_.minRangeY; }
    void SetMinRangeX(double value) { settings_.minRangeX = value; }
    void SetMinRangeY(double value) { settings_.minRangeY = value; }

    // Backdrop: the rims, the scales and the names around the plotting area.
    ChartRims Rims() const { return settings_.rims; }
    void SetRims(ChartRims rims) { settings_.rims = rims; }
    TXAxisPos XAxisPos() const { return settings_.xAxisPos; }
    void SetXAxisPos(TXAxisPos pos) { settings_.xAxisPos = pos; }
    TYAxisPos YAxisPos() const { return settings_.yAxisPos; }
    void SetYAxisPos(TYAxisPos pos) { settings_.yAxisPos = pos; }
    QString IdAbscissa() const { return settings_.idAbscissa; }
    void SetIdAbscissa(const QString& name) { settings_.idAbscissa = name; }
    QString IdOrdinate() const { return settings_.idOrdinate; }
    void SetIdOrdinate(const QString& name) { settings_.idOrdinate = name; }
    // Numbers of a thousand and more on the y scale as multiples of a common
    // factor, written beside the ordinate's name.
    void SetCommonFactorY(bool on) { settings_.commonFactorY = on; }
    // In layout pixels: what the y scale's numbers and ticks need beside the
    // plotting area at the present ranges, and what the ordinate's name, its
    // factor and the legend need on their line.
    int YScaleWidth() const;
    int NameLineWidth() const;
    bool ShortTicksX() const { return settings_.shortTicksX; }
    void SetShortTicksX(bool on) { settings_.shortTicksX = on; }
    TColor ChartColor() const { return settings_.chartColor; }
    void SetChartColor(TColor color) { settings_.chartColor = color; }
    TColor ScaleColor() const { return settings_.scaleColor; }
    void SetScaleColor(TColor color) { settings_.scaleColor = color; }
    TColor WindColor() const { return settings_.windColor; }
    void SetWindColor(TColor color) { settings_.windColor = color; }
    TCrossHair CrossHair1() const { return settings_.crossHair1; }
    void SetCrossHair1(const TCrossHair& hair) { settings_.crossHair1 = hair; }
    TTextAlignment TextAlignment() const { return settings_.textAlignment; }
    void SetTextAlignment(TTextAlignment alignment) { settings_.textAlignment = alignment; }
    TTextBkStyle TextBkStyle() const { return settings_.textBkStyle; }
    void SetTextBkStyle(TTextBkStyle style) { settings_.textBkStyle = style; }
    const std::vector<ChartLegendEntry>& Legend() const { return settings_.legend; }
    void SetLegend(std::vector<ChartLegendEntry> entries) { settings_.legend = std::move(entries); }
    // The chart writes with its parent's font; its size in points.
    int FontSize() const;
    // Device pixels to a pixel of the layout: 2 on a screen of twice the
    // density, where the picture is painted at the device's resolution.
    int DeviceScale() const;
    // The chart enlarged for a large screen: the control is `zoom` times its
    // layout, and everything in it (texts, ticks, lines, marks, margins)
    // grows with it. A whole zoom paints at that scale, as a screen of that
    // ratio would; a fractional one paints at the next whole scale and shows
    // the picture smoothly reduced. The caller redraws.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The control's size at zoom 1, which the chart lays itself out in.
    QSize LayoutSize() const;
    // The plotting area with its border, in pixels of the control.
    QRect PlottingArea() const;

    // What the next added item takes.
    TColor DataColor() const { return dataColor_; }
    void SetDataColor(TColor color) { dataColor_ = color; }
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(TPenStyle style) { penStyle_ = style; }
    std::uint8_t LineWidth() const { return lineWidth_; }
    void SetLineWidth(std::uint8_t width) { lineWidth_ = width; }
    std::uint8_t ClassDefault() const { return classDefault_; }
    void SetClassDefault(std::uint8_t layer) { classDefault_ = layer; }

signals:
    // The pointer moved over the control or left it.
    void PointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The pointer is a cross over the plotting area and the arrow elsewhere;
    // the mouse changes nothing else.
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ChartMapping LayoutMapping() const;
    // The mapping of the picture's device pixels, which curves are laid for.
    ChartMapping DeviceMapping() const;
    // The overlay as painted: the cursor's line first.
    std::vector<ChartItem> PaintedOverlay() const;
    // The picture painted afresh from the first `count` items.
    QImage Render(std::size_t count);
    QPoint LayoutPoint(QPoint at) const;
    ChartItem NewItem(std::uint8_t kind, double x, double y) const;
    void ForgetPointer();
    // Takes up the pointer where it now is, over the control or not.
    void RecallPointer();
    ChartSettings settings_;
    ChartDisplayList items_;
    std::vector<ChartItem> overlay_;
    ChartCurves curves_;
    // What the curves' lines were laid for: ranges, rims, size and scale.
    struct CurveLayout {
        ChartRanges ranges;
        ChartRims rims;
        QSize size;
        int scale = 0;
        bool operator==(const CurveLayout&) const = default;
    };
    CurveLayout CurrentCurveLayout() const;
    std::optional<CurveLayout> curveLayout_;
    std::optional<ChartMapping> curveMapping_; // for that layout
    std::optional<double> cursorX_;
    TColor cursorColor_ = clBlack;
    std::uint8_t cursorWidth_ = 1;
    QImage picture_;
    LayerCache layer_;
    PictureChanges changes_;
    TextSprites sprites_;
    TColor dataColor_ = clBlack;
    TPenStyle penStyle_ = psSolid;
    std::uint8_t lineWidth_ = 1;
    std::uint8_t classDefault_ = 0;
    // The last position of the pointer over the control, in its pixels.
    std::optional<QPoint> pointer_;
    std::optional<Qt::CursorShape> heldCursor_;
    std::optional<std::size_t> drawnItems_;
    QMenu* menu_ = nullptr;
    double zoom_ = 1.0;
    int pictureScale_ = 0; // the scale the picture was painted at
};
