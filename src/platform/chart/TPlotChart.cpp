#include "TPlotChart.h"

#include "ArrowLabels.h"
#include "ChartMapping.h"
#include "ChartPainter.h"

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
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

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

void TPlotChart::SetRangeLoX(double value) {
    settings_.ranges.loX = value;
    if (settings_.ranges.hiX - value < settings_.minRangeX)
        settings_.ranges.hiX = value + settings_.minRangeX;
}

void TPlotChart::SetRangeHiX(double value) {
    settings_.ranges.hiX = value;
    if (value - settings_.ranges.loX < settings_.minRangeX)
        settings_.ranges.loX = value - settings_.minRangeX;
}

void TPlotChart::SetRangeLoY(double value) {
    settings_.ranges.loY = value;
    if (settings_.ranges.hiY - value < settings_.minRangeY)
        settings_.ranges.hiY = value + settings_.minRangeY;
}

void TPlotChart::SetRangeHiY(double value) {
    settings_.ranges.hiY = value;
    if (value - settings_.ranges.loY < settings_.minRangeY)
        settings_.ranges.loY = value - settings_.minRangeY;
}

int TPlotChart::FontSize() const {
    const QFont& f = font();
    if (f.pointSize() > 0)
        return f.pointSize();
    return static_cast<int>(std::lround(f.pixelSize() * 72.0 / 96.0));
}

int TPlotChart::DeviceScale() const {
    // Fractional ratios paint at the next whole one and let the screen scale down.
    constexpr int Densest = 8;
    return static_cast<int>(
        std::clamp(std::ceil(zoom_ * devicePixelRatioF() - 1e-6), 1.0, 1.0 * Densest));
}

void TPlotChart::SetZoom(double zoom) {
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
    return QRect(QPoint(px(area.left), px(area.top)),
                 QPoint(px(area.right + 1) - 1, px(area.bottom + 1) - 1));
}

ChartMapping TPlotChart::LayoutMapping() const {
    const QSize layout = LayoutSize();
    return ChartMapping(layout.width(), layout.height(), settings_.rims, settings_.ranges);
}

QPoint TPlotChart::LayoutPoint(QPoint at) const {
    if (zoom_ == 1.0)
        return at;
    return {static_cast<int>(std::floor(at.x() / zoom_)),
            static_cast<int>(std::floor(at.y() / zoom_))};
}

void TPlotChart::Redraw() {
    if (width() <= 0 || height() <= 0) {
        picture_ = QImage();
        stable_.valid = false;
        return;
    }
    const int scale = DeviceScale();
    const bool fresh = UpdateStableLayer(scale);
    if (fresh || picture_.size() != stable_.base.size())
        changes_.CopyAll(picture_, stable_.base);
    else
        changes_.Restore(picture_, stable_.base);
    // Device pixels to a pixel of the control: the screen's ratio when the
    // zoom is whole, so the picture is shown pixel for pixel.
    picture_.setDevicePixelRatio(scale / zoom_);
    pictureScale_ = scale;

    ChartPainter painter(picture_, settings_, font(), sprites_, scale);
    painter.RecordInto(changes_.Touched());
    painter.SetLayering(Layering::Under, &stable_.coverage);
    const std::size_t moving = std::min(stable_.stableFrom, items_.Count());
    for (std::size_t i = 0; i < moving; ++i)
        painter.PaintItem(items_.At(i), i);
    painter.ShowThroughCachedTexts();
    // Over everything listed, under the border: no listed item is cached at
    // a place this high.
    painter.PaintOverlay(overlay_);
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

namespace {

// One past the highest of the places edited below `below`; 0 for none.
std::size_t EditedBelow(std::span<const std::size_t> edits, std::size_t below) {
    const auto end = std::lower_bound(edits.begin(), edits.end(), below);
    return end == edits.begin() ? 0 : *(end - 1) + 1;
}

} // namespace

std::size_t TPlotChart::LayerStartWanted(std::size_t editedTo) {
    recentEdits_[redraws_++ % recentEdits_.size()] = editedTo;
    return *std::max_element(recentEdits_.begin(), recentEdits_.end());
}

std::size_t TPlotChart::FirstLayerEdit(std::span<const std::size_t> edits) const {
    // Edits of items appended since the last redraw are no changes to the
    // layer: they were never painted.
    const auto edited = std::lower_bound(edits.begin(), edits.end(), stable_.stableFrom);
    return edited != edits.end() ? std::min(*edited, stable_.painted) : stable_.painted;
}

std::size_t TPlotChart::LayerDamage(std::span<const std::size_t> edits) const {
    std::size_t damaged = FirstLayerEdit(edits);
    if (items_.DroppedTo() < damaged)
        damaged = std::max(items_.DroppedTo(), stable_.stableFrom);
    return damaged;
}

bool TPlotChart::WidensLayerStart(std::span<const std::size_t> edits) const {
    if (FirstLayerEdit(edits) >= stable_.painted)
        return false;
    // The items below such a start cost each redraw no more than taking the
    // latest items off may, as with a scene's first items, edited again on
    // every step however long the list grows behind them.
    const std::size_t start =
        std::max(*std::max_element(recentEdits_.begin(), recentEdits_.end()),
                 EditedBelow(edits, std::min(stable_.painted, items_.Count())));
    return start <= LayerUndoLog::MostItems;
}

bool TPlotChart::UpdateStableLayer(int scale) {
    const std::span<const std::size_t> edits = items_.Edits();
    const std::size_t damaged = LayerDamage(edits);
    const bool changed = damaged < stable_.painted;
    const bool takeOff =
        changed && damaged >= stable_.coverage.UndoableFrom() && !WidensLayerStart(edits);
    // Edits of items taken off alone leave the start where it is.
    const std::size_t wanted = LayerStartWanted(EditedBelow(
        edits, takeOff ? stable_.stableFrom : std::min(stable_.painted, items_.Count())));
    const bool frameChanged = !stable_.valid || stable_.scale != scale ||
                              stable_.base.size() != LayoutSize() * scale ||
                              stable_.settings != settings_ || stable_.font != font();
    // An item on the layer changed or went and is not taken off alone; or
    // the items between the wanted start and the present one have not been
    // edited for a few redraws, so they can lie on the layer again.
    const bool settled = wanted < stable_.stableFrom;
    const bool fresh = frameChanged || (changed && !takeOff) || settled;
    if (fresh)
        RebuildStableLayer(wanted, scale);
    else if (takeOff)
        TakeOffStableLayer(damaged);
    PaintStableLayer(scale);
    return fresh;
}

void TPlotChart::TakeOffStableLayer(std::size_t from) {
    stable_.coverage.TakeOff(from, reinterpret_cast<QRgb*>(stable_.base.bits()),
                             *changes_.LayerPainted());
    stable_.painted = from;
}

void TPlotChart::PaintStableLayer(int scale) {
    const std::size_t count = items_.Count();
    if (stable_.painted >= count)
        return;
    ChartPainter painter(stable_.base, settings_, font(), sprites_, scale);
    painter.SetLayering(Layering::Over, &stable_.coverage);
    painter.RecordInto(changes_.LayerPainted());
    for (std::size_t i = stable_.painted; i < count; ++i) {
        stable_.coverage.BeginItem(i);
        painter.PaintItem(items_.At(i), i);
    }
    stable_.painted = count;
}

void TPlotChart::RebuildStableLayer(std::size_t stableFrom, int scale) {
    stable_.base = QImage(LayoutSize() * scale, QImage::Format_RGB32);
    stable_.coverage.Reset(stable_.base, stableFrom);
    stable_.settings = settings_;
    stable_.font = font();
    stable_.scale = scale;
    ChartPainter painter(stable_.base, settings_, font(), sprites_, scale);
    painter.PaintFrame();
    // The border and the crosshair lie over every item, whenever it comes.
    painter.SetLayering(Layering::Top, &stable_.coverage);
    painter.PaintBorder();
    painter.PaintCrossHair();
    stable_.stableFrom = stableFrom;
    stable_.painted = stableFrom;
    stable_.valid = true;
}

std::vector<TPlotChart::ArrowPlace> TPlotChart::OverlayArrowPlaces() {
    const int scale = DeviceScale();
    QImage scratch(LayoutSize() * scale, QImage::Format_RGB32);
    std::vector<ArrowPlace> places;
    if (scratch.isNull())
        return places;
    ChartPainter painter(scratch, settings_, font(), sprites_, scale);
    const auto rect = [](const PixelRect& r) {
        return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    };
    for (const ChartPainter::OverlayArrow& a : painter.PlaceOverlayArrows(overlay_))
        places.push_back({rect(ArrowLabels::HeadBox(a.arrow, scale)), rect(a.label)});
    return places;
}

QImage TPlotChart::RenderFromScratch() {
    const int scale = DeviceScale();
    QImage image(LayoutSize() * scale, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    ChartPainter painter(image, settings_, font(), sprites_, scale);
    painter.PaintFrame();
    for (std::size_t i = 0; i < items_.Count(); ++i)
        painter.PaintItem(items_.At(i));
    painter.PaintOverlay(overlay_);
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
    if (zoom_ != std::floor(zoom_)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), picture_);
        return;
    }
    const QRect logical(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    const int scale = std::max(1, static_cast<int>(picture_.devicePixelRatio()));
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
    if (area.Contains(inLayout.x(), inLayout.y()))
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    pointer_ = at;
    emit PointerMoved();
    QWidget::mouseMoveEvent(event);
}

void TPlotChart::leaveEvent(QEvent* event) {
    ForgetPointer();
    QWidget::leaveEvent(event);
}

void TPlotChart::ForgetPointer() {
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
    const ChartMapping mapping = LayoutMapping();
    const QPoint at = LayoutPoint(*pointer_);
    if (!mapping.Valid() || !mapping.Area().Contains(at.x(), at.y()))
        return std::nullopt;
    return PointerPlace{*pointer_, static_cast<double>(mapping.XAtColumn(at.x())),
                        static_cast<double>(mapping.YAtRow(at.y()))};
}

void TPlotChart::CopyToClipboard() {
    if (!picture_.isNull() && pictureScale_ != DeviceScale())
        Redraw();
    if (!picture_.isNull())
        QGuiApplication::clipboard()->setImage(picture_);
}

QMenu* TPlotChart::ContextMenu() {
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
        menu_->setAccessibleName(QStringLiteral("Menu wykresu"));
        menu_->addAction(QStringLiteral("Kopiuj wykres"), this, [this] { CopyToClipboard(); });
        // The pointer may rest over the chart when the menu goes, and no move
        // would tell of it until the pointer moves again.
        connect(menu_, &QMenu::aboutToHide, this, &TPlotChart::RecallPointer);
    }
    return menu_;
}

void TPlotChart::contextMenuEvent(QContextMenuEvent* event) {
    // The menu opens over the pointer: what was shown for the pointer's place
    // steps aside until the pointer moves again.
    ForgetPointer();
    QMenu* menu = ContextMenu();
    // A popup is a window of its own and does not take its parent's font.
    menu->setFont(font());
    menu->popup(event->globalPos());
    event->accept();
}
