#include "TPlotChart.h"

#include "ChartPainter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    constexpr int Densest = 4;
    return static_cast<int>(std::clamp(std::ceil(devicePixelRatioF() - 1e-6), 1.0, 1.0 * Densest));
}

void TPlotChart::Redraw() {
    if (width() <= 0 || height() <= 0) {
        picture_ = QImage();
        stable_.valid = false;
        return;
    }
    const int scale = DeviceScale();
    UpdateStableLayer(scale);
    if (picture_.size() != stable_.base.size())
        picture_ = QImage(stable_.base.size(), QImage::Format_RGB32);
    std::memcpy(picture_.bits(), stable_.base.constBits(),
                static_cast<std::size_t>(picture_.sizeInBytes()));
    picture_.setDevicePixelRatio(scale);

    ChartPainter painter(picture_, settings_, font(), sprites_, scale);
    painter.SetLayering(Layering::Under, &stable_.coverage);
    const std::size_t moving = std::min(stable_.stableFrom, items_.Count());
    for (std::size_t i = 0; i < moving; ++i)
        painter.PaintItem(items_.At(i));
    painter.SetLayering(Layering::Plain, nullptr);
    painter.PaintBorder();
    painter.PaintCrossHair();
    items_.MarkPainted();
    update();
}

void TPlotChart::UpdateStableLayer(int scale) {
    // Edited items and texts (smoothed, so they cannot lie on the cached
    // layer without what is under them) leave it; the layer then starts after them.
    std::size_t stableFrom = std::max(stable_.stableFrom, items_.AfterLastText());
    if (const auto edited = items_.LastEdited())
        stableFrom = std::max(stableFrom, *edited + 1);
    const bool frameChanged = !stable_.valid || stable_.scale != scale ||
                              stable_.base.size() != size() * scale ||
                              stable_.settings != settings_ || stable_.font != font();
    // Only dropping items that lie on the layer spoils it.
    const bool lostPaintedItems =
        stable_.painted > stable_.stableFrom && items_.DroppedTo() < stable_.painted;
    if (frameChanged || lostPaintedItems || stableFrom != stable_.stableFrom)
        RebuildStableLayer(stableFrom, scale);

    const std::size_t count = items_.Count();
    if (stable_.painted >= count)
        return;
    ChartPainter painter(stable_.base, settings_, font(), sprites_, scale);
    painter.SetLayering(Layering::Over, &stable_.coverage);
    for (std::size_t i = stable_.painted; i < count; ++i)
        painter.PaintItem(items_.At(i));
    stable_.painted = count;
}

void TPlotChart::RebuildStableLayer(std::size_t stableFrom, int scale) {
    stable_.base = QImage(size() * scale, QImage::Format_RGB32);
    stable_.coverage.assign(static_cast<std::size_t>(stable_.base.width()) * stable_.base.height(),
                            0);
    stable_.settings = settings_;
    stable_.font = font();
    stable_.scale = scale;
    ChartPainter(stable_.base, settings_, font(), sprites_, scale).PaintFrame();
    stable_.stableFrom = stableFrom;
    stable_.painted = stableFrom;
    stable_.valid = true;
}

QImage TPlotChart::RenderFromScratch() {
    const int scale = DeviceScale();
    QImage image(size() * scale, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    ChartPainter painter(image, settings_, font(), sprites_, scale);
    painter.PaintFrame();
    for (std::size_t i = 0; i < items_.Count(); ++i)
        painter.PaintItem(items_.At(i));
    painter.PaintBorder();
    painter.PaintCrossHair();
    image.setDevicePixelRatio(scale); // afterwards: the painter works in device pixels
    return image;
}

void TPlotChart::paintEvent(QPaintEvent* event) {
    // Shows the last picture; anything beyond it (a chart grown since the
    // last Redraw) in the margin colour.
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QRect logical(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    if (!logical.contains(dirty))
        painter.fillRect(dirty, QColor::fromRgba(settings_.windColor));
    painter.setClipRect(dirty);
    if (!picture_.isNull())
        painter.drawImage(QPoint(0, 0), picture_);
}

void TPlotChart::mouseMoveEvent(QMouseEvent* event) {
    const PixelRect area = ChartMapping(width(), height(), settings_.rims, settings_.ranges).Area();
    const QPoint at = event->position().toPoint();
    if (area.Contains(at.x(), at.y()))
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}
