#include "TPlotChart.h"

#include "ArrowLabels.h"
#include "ChartMapping.h"
#include "ChartPainter.h"
#include "PictureBlit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

TPlotChart::TPlotChart(QWidget* parent) : QWidget(parent) {
    settings_.windColor = palette().color(QPalette::Button).rgba();
    // Qt no longer clears the background before a paint event, so paintEvent must itself fill
    // whatever the picture does not reach.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and PointerMoved would miss
    // a pointer that merely hovers.
    setMouseTracking(true);
}

// Colour, pen and layer are copied at this moment, so changing them later affects only items added
// afterwards.
ChartItem TPlotChart::NewItem(std::uint8_t kind, double x, double y) const {
    ChartItem item;
    item.Kind = kind;
    item.X1 = x;
    item.Y1 = y;
    item.Color = dataColor_;
    item.PenStyle = penStyle_;
    item.LineWidth = lineWidth_;
    item.Layer = classDefault_;
    return item;
}

void TPlotChart::AddMarkItem(double x, double y, std::uint8_t code) {
    ChartItem item = NewItem(ItemKind::Mark, x, y);
    item.MarkCode = code;
    items_.Append(item);
}

void TPlotChart::AddTextItem(double x, double y, int size, const QString& text) {
    ChartItem item = NewItem(ItemKind::Text, x, y);
    item.TextSize = size;
    item.Text = text.left(ChartItem::MaxTextLength);
    items_.Append(item);
}

void TPlotChart::AddLineItem(double x1, double y1, double x2, double y2) {
    ChartItem item = NewItem(ItemKind::Line, x1, y1);
    item.X2 = x2;
    item.Y2 = y2;
    items_.Append(item);
}

void TPlotChart::AddArrowItem(double x1, double y1, double x2, double y2, const QString& label) {
    ChartItem item = NewItem(ItemKind::Arrow, x1, y1);
    item.X2 = x2;
    item.Y2 = y2;
    item.Text = label.left(ChartItem::MaxTextLength);
    items_.Append(item);
}

int TPlotChart::AddCurve(TColor color, std::uint8_t width) {
    return curves_.Add(color, width);
}

TPlotChart::CurveLayout TPlotChart::CurrentCurveLayout() const {
    return {settings_.ranges, settings_.rims, LayoutSize(), DeviceScale()};
}

ChartMapping TPlotChart::DeviceMapping() const {
    const int scale = DeviceScale();
    const QSize size = LayoutSize() * scale;
    // Size and rims grow by the same scale, so the mapping's columns and rows are pixels of the
    // picture, not of the layout.
    return ChartMapping(size.width(), size.height(), Scaled(settings_.rims, scale),
                        settings_.ranges);
}

void TPlotChart::AddCurvePoint(int curve, double x, double y) {
    // A screen of another density is seen at the next Redraw, which lays
    // the lines again; asking the screen on every point would cost more
    // than the point.
    const bool laidFor = curveLayout_ && curveLayout_->ranges == settings_.ranges &&
                         curveLayout_->rims == settings_.rims && curveLayout_->size == LayoutSize();
    // Redraw sets curveMapping_ before curveLayout_, so a layout that is present implies a mapping
    // to dereference. ClearCurvePoints resets only the layout, which makes this pass null until
    // the next Redraw lays the lines.
    curves_.Append(curve, x, y, items_, laidFor ? &*curveMapping_ : nullptr);
}

void TPlotChart::SetCursorX(std::optional<double> x, TColor color, std::uint8_t width) {
    cursorX_ = x;
    cursorColor_ = color;
    cursorWidth_ = width;
}

std::vector<ChartItem> TPlotChart::PaintedOverlay() const {
    if (!cursorX_)
        return overlay_;
    std::vector<ChartItem> items;
    items.reserve(overlay_.size() + 1);
    ChartItem line;
    line.Kind = ItemKind::Line;
    line.X1 = *cursorX_;
    // Running from one end of the y range to the other makes the line span the whole plotting
    // area; being first in the list, it is painted beneath the overlay's own items.
    line.Y1 = settings_.ranges.loY;
    line.X2 = *cursorX_;
    line.Y2 = settings_.ranges.hiY;
    line.Color = cursorColor_;
    line.LineWidth = cursorWidth_;
    items.push_back(line);
    items.insert(items.end(), overlay_.begin(), overlay_.end());
    return items;
}

namespace {

// `span` beyond `value` upwards or downwards, or the next double where the
// span is lost in the rounding of a large value: a bound never lands on
// the other.
double Above(double value, double span) {
    const double bound = value + span;
    return bound > value ? bound : std::nextafter(value, INFINITY);
}
double Below(double value, double span) {
    const double bound = value - span;
    return bound < value ? bound : std::nextafter(value, -INFINITY);
}

} // namespace

void TPlotChart::SetRangeLoX(double value) {
    settings_.ranges.loX = value;
    if (settings_.ranges.hiX - value < settings_.minRangeX)
        settings_.ranges.hiX = Above(value, settings_.minRangeX);
}

void TPlotChart::SetRangeHiX(double value) {
    settings_.ranges.hiX = value;
    if (value - settings_.ranges.loX < settings_.minRangeX)
        settings_.ranges.loX = Below(value, settings_.minRangeX);
}

void TPlotChart::SetRangeLoY(double value) {
    settings_.ranges.loY = value;
    if (settings_.ranges.hiY - value < settings_.minRangeY)
        settings_.ranges.hiY = Above(value, settings_.minRangeY);
}

void TPlotChart::SetRangeHiY(double value) {
    settings_.ranges.hiY = value;
    if (value - settings_.ranges.loY < settings_.minRangeY)
        settings_.ranges.loY = Below(value, settings_.minRangeY);
}

int TPlotChart::YScaleWidth() const {
    return ChartPainter::YScaleWidth(settings_, font());
}

int TPlotChart::NameLineWidth() const {
    return ChartPainter::NameLineWidth(settings_, font());
}

int TPlotChart::FontSize() const {
    const QFont& f = font();
    if (f.pointSize() > 0)
        return f.pointSize();
    // Qt gives no positive point size for a font set in pixels, so it is converted at 96 pixels to
    // the inch: 16 pixels make 12 points.
    return static_cast<int>(std::lround(f.pixelSize() * 72.0 / 96.0));
}

int TPlotChart::DeviceScale() const {
    // Fractional ratios paint at the next whole one and let the screen scale down.
    constexpr int Densest = 8;
    // A zoom of 1 on a screen ratio of 1.25 gives 2. The small subtraction keeps a product that
    // rounding left just above a whole number from being raised to the next one.
    return static_cast<int>(
        std::clamp(std::ceil(zoom_ * devicePixelRatioF() - 1e-6), 1.0, 1.0 * Densest));
}

void TPlotChart::SetZoom(double zoom) {
    // std::clamp would let a NaN through, and the zoom is a divisor in the layout, so values that
    // are not finite become 1.
    zoom_ = std::isfinite(zoom) ? std::clamp(zoom, 1.0, 8.0) : 1.0;
}

QSize TPlotChart::LayoutSize() const {
    if (zoom_ == 1.0)
        return size();
    return {static_cast<int>(std::lround(width() / zoom_)),
            static_cast<int>(std::lround(height() / zoom_))};
}

QRect TPlotChart::PlottingArea() const {
    const PixelRect area = LayoutMapping().Area();
    const auto px = [this](int layout) { return static_cast<int>(std::lround(layout * zoom_)); };
    // The last control pixel is found from the start of the next layout pixel: at zoom 2 a right
    // edge of 99 gives 200 - 1 = 199, where scaling 99 itself would stop at 198.
    return QRect(QPoint(px(area.left), px(area.top)),
                 QPoint(px(area.right + 1) - 1, px(area.bottom + 1) - 1));
}

ChartMapping TPlotChart::LayoutMapping() const {
    const QSize layout = LayoutSize();
    return ChartMapping(layout.width(), layout.height(), settings_.rims, settings_.ranges);
}

// Rounding down gives every control pixel the layout pixel that covers it: at zoom 2, columns 6
// and 7 both belong to layout column 3.
QPoint TPlotChart::LayoutPoint(QPoint at) const {
    if (zoom_ == 1.0)
        return at;
    return {static_cast<int>(std::floor(at.x() / zoom_)),
            static_cast<int>(std::floor(at.y() / zoom_))};
}

void TPlotChart::Redraw() {
    // Smaller than a layout pixel at its zoom, the control has nothing to paint.
    if (LayoutSize().isEmpty()) {
        picture_ = QImage();
        layer_.Invalidate();
        return;
    }
    const int scale = DeviceScale();
    if (curves_.Count() > 0 && !(curveLayout_ && *curveLayout_ == CurrentCurveLayout())) {
        curveMapping_ = DeviceMapping();
        curves_.Relay(items_, *curveMapping_);
        curveLayout_ = CurrentCurveLayout();
    }
    if (drawnItems_) {
        // Few items, painted whole: the cache starts afresh when all are drawn again.
        picture_ = Render(std::min(*drawnItems_, items_.Count()));
        pictureScale_ = scale;
        layer_.Invalidate();
        items_.MarkPainted();
        update();
        return;
    }
    const QFont chartFont = font();
    const bool fresh = layer_.Update(items_, {settings_, chartFont, LayoutSize() * scale, scale},
                                     sprites_, changes_);
    if (fresh || picture_.size() != layer_.Base().size())
        changes_.CopyAll(picture_, layer_.Base());
    else
        changes_.Restore(picture_, layer_.Base());
    // Device pixels to a pixel of the control: the screen's ratio when the
    // zoom is whole, so the picture is shown pixel for pixel.
    picture_.setDevicePixelRatio(scale / zoom_);
    pictureScale_ = scale;

    ChartPainter painter(picture_, settings_, font(), sprites_, scale);
    painter.RecordInto(changes_.Touched());
    painter.SetLayering(Layering::Under, &layer_.Coverage());
    const std::size_t moving = std::min(layer_.StableFrom(), items_.Count());
    for (std::size_t i = 0; i < moving; ++i)
        painter.PaintItem(items_.At(i), i);
    painter.ShowThroughCachedTexts();
    // Over everything listed, under the border: no listed item is cached at
    // a place this high.
    painter.PaintOverlay(PaintedOverlay());
    items_.MarkPainted();

    const QRegion changed = changes_.Finish(picture_, scale);
    if (changed.isEmpty())
        return;
    if (zoom_ == 1.0)
        update(changed);
    else if (zoom_ == std::floor(zoom_))
        update(QTransform::fromScale(zoom_, zoom_).map(changed));
    else
        update(); // a smoothed picture spreads each change over its neighbours
}

std::vector<TPlotChart::ArrowPlace> TPlotChart::OverlayArrowPlaces() {
    const int scale = DeviceScale();
    // Arrows are placed on a scratch image, leaving the shown picture untouched. A control without
    // area makes it null, and the answer is then an empty list.
    QImage scratch(LayoutSize() * scale, QImage::Format_RGB32);
    std::vector<ArrowPlace> places;
    if (scratch.isNull())
        return places;
    ChartPainter painter(scratch, settings_, font(), sprites_, scale);
    const auto rect = [](const PixelRect& r) {
        // Both corners belong to the box, as in PixelRect, so left 3 and right 5 make a width of
        // 3.
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    };
    const std::vector<ChartPainter::OverlayArrow> arrows = painter.PlaceOverlayArrows(overlay_);
    places.reserve(arrows.size());
    for (const ChartPainter::OverlayArrow& a : arrows)
        places.push_back({rect(ArrowLabels::HeadBox(a.arrow, scale)), rect(a.label)});
    return places;
}

QImage TPlotChart::RenderFromScratch() {
    // The limit may exceed the list, for instance after items were dropped, so it is cut to the
    // present count.
    return Render(std::min(drawnItems_.value_or(items_.Count()), items_.Count()));
}

QImage TPlotChart::Render(std::size_t count) {
    const int scale = DeviceScale();
    QImage image(LayoutSize() * scale, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    ChartPainter painter(image, settings_, font(), sprites_, scale);
    // A new QImage holds undefined pixels, so the backdrop goes first. Without cache or layering,
    // the order of the calls alone decides what covers what.
    painter.PaintBackdrop();
    for (std::size_t i = 0; i < count; ++i)
        painter.PaintItem(items_.At(i));
    painter.PaintOverlay(PaintedOverlay());
    painter.PaintBorder();
    painter.PaintCrossHair();
    image.setDevicePixelRatio(scale / zoom_); // afterwards: the painter works in device pixels
    return image;
}

void TPlotChart::paintEvent(QPaintEvent* event) {
    // Shows the last picture; anything beyond it (a chart grown since the
    // last Redraw) in the margin colour.
    // Moved to a screen of another density: paint for it before showing.
    if (!picture_.isNull() && pictureScale_ != DeviceScale())
        Redraw();
    QPainter painter(this);
    // Painting itself opaquely, the control shows the margin colour until
    // there is a picture, rather than whatever the screen held.
    if (picture_.isNull()) {
        painter.fillRect(event->rect(), QColor::fromRgba(settings_.windColor));
        return;
    }
    if (zoom_ != std::floor(zoom_)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), picture_);
        return;
    }
    const QRect logical(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    const int scale = std::max(1, static_cast<int>(picture_.devicePixelRatio()));
    const std::optional<PictureBlit> blit = PictureBlit::Into(painter, scale);
    if (blit && blit->Copy(picture_, event->region()))
        return;
    for (const QRect& dirty : event->region()) {
        if (!logical.contains(dirty))
            painter.fillRect(dirty, QColor::fromRgba(settings_.windColor));
        // Qt hands a copy taller than about a hundred lines of the screen
        // to its thread pool, and waking the threads costs more than copying
        // the few tiles a tick changes: the rows go in bands below that.
        const int rows = std::max(1, static_cast<int>(64 / devicePixelRatioF()));
        const QRect shown = dirty & logical;
        for (int top = shown.top(); top <= shown.bottom(); top += rows) {
            const QRect band(shown.left(), top, shown.width(),
                             std::min(rows, shown.bottom() + 1 - top));
            painter.drawImage(band, picture_, QRect(band.topLeft() * scale, band.size() * scale));
        }
    }
}

void TPlotChart::mouseMoveEvent(QMouseEvent* event) {
    const PixelRect area = LayoutMapping().Area();
    const QPoint at = event->position().toPoint();
    const QPoint inLayout = LayoutPoint(at);
    if (heldCursor_)
        setCursor(*heldCursor_);
    else if (area.Contains(inLayout.x(), inLayout.y()))
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    pointer_ = at;
    emit PointerMoved();
    QWidget::mouseMoveEvent(event);
}

void TPlotChart::HoldCursor(std::optional<Qt::CursorShape> shape) {
    heldCursor_ = shape;
    if (shape)
        setCursor(*shape);
    else
        unsetCursor(); // the next move over the plotting area shows the cross again
}

void TPlotChart::leaveEvent(QEvent* event) {
    ForgetPointer();
    QWidget::leaveEvent(event);
}

void TPlotChart::ForgetPointer() {
    // Only a pointer that was known is announced as gone, so leaving the control after the menu
    // has opened sends no second signal.
    if (!pointer_)
        return;
    pointer_.reset();
    emit PointerMoved();
}

void TPlotChart::RecallPointer() {
    const QPoint at = mapFromGlobal(QCursor::pos());
    if (!rect().contains(at))
        return;
    pointer_ = at;
    emit PointerMoved();
}

std::optional<TPlotChart::PointerPlace> TPlotChart::Pointer() const {
    if (!pointer_)
        return std::nullopt;
    // Worked out afresh on each call, so after a change of range the same resting pointer gives
    // new data coordinates without having moved.
    const ChartMapping mapping = LayoutMapping();
    const QPoint at = LayoutPoint(*pointer_);
    if (!mapping.Valid() || !mapping.Area().Contains(at.x(), at.y()))
        return std::nullopt;
    return PointerPlace{*pointer_, static_cast<double>(mapping.XAtColumn(at.x())),
                        static_cast<double>(mapping.YAtRow(at.y()))};
}

std::optional<QPointF> TPlotChart::DataAt(QPointF at) const {
    const ChartMapping mapping = LayoutMapping();
    if (!mapping.Valid())
        return std::nullopt;
    const PixelRect area = mapping.Area();
    // The division is not rounded, so a place between pixels keeps its fraction: at zoom 2, x = 7
    // is column 3.5.
    const long double column = std::clamp<long double>(at.x() / zoom_, area.left, area.right);
    const long double row = std::clamp<long double>(at.y() / zoom_, area.top, area.bottom);
    return QPointF(static_cast<double>(mapping.XAtColumn(column)),
                   static_cast<double>(mapping.YAtRow(row)));
}

void TPlotChart::SetUnderlay(std::vector<ChartItem> items) {
    if (items.empty() && !settings_.underlay)
        return;
    // Copying the settings copies a pointer to this constant list, not the items. An empty list is
    // stored as null, which UnderlaySize reports as 0.
    settings_.underlay =
        items.empty() ? nullptr : std::make_shared<const std::vector<ChartItem>>(std::move(items));
}

std::optional<QPointF> TPlotChart::PointAt(double x, double y) const {
    const ChartMapping mapping = LayoutMapping();
    if (!mapping.Valid())
        return std::nullopt;
    // Reverses the division by the zoom in DataAt and keeps fractions, so the point can lie
    // between pixels.
    return QPointF(static_cast<double>(mapping.ColumnF(x)) * zoom_,
                   static_cast<double>(mapping.RowF(y)) * zoom_);
}

void TPlotChart::CopyToClipboard() {
    // The screen's density may have changed with no paint event since, so the check made in
    // paintEvent is needed here too.
    if (!picture_.isNull() && pictureScale_ != DeviceScale())
        Redraw();
    if (!picture_.isNull())
        QGuiApplication::clipboard()->setImage(picture_);
}

QMenu* TPlotChart::ContextMenu() {
    if (menu_ == nullptr) {
        // The chart is the menu's parent and deletes it; building it once also keeps RecallPointer
        // connected only once.
        menu_ = new QMenu(this);
        menu_->setAccessibleName(QStringLiteral("Menu wykresu"));
        menu_->addAction(QStringLiteral("Kopiuj wykres"), this, [this] { CopyToClipboard(); });
        // The pointer may rest over the chart when the menu goes, and no move
        // would tell of it until the pointer moves again.
        connect(menu_, &QMenu::aboutToHide, this, &TPlotChart::RecallPointer);
    }
    return menu_;
}

void TPlotChart::PopUpMenu(QPoint globalPos) {
    // What was shown for the pointer's place steps aside until the pointer
    // moves again.
    ForgetPointer();
    QMenu* menu = ContextMenu();
    // A popup is a window of its own and does not take its parent's font.
    menu->setFont(font());
    menu->popup(globalPos);
}

void TPlotChart::contextMenuEvent(QContextMenuEvent* event) {
    PopUpMenu(event->globalPos());
    event->accept();
}
