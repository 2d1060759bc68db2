#include "TPlotChart.h"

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

#include <algorithm>
#include <cmath>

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
    const bool fresh = UpdateStableLayer(scale);
    if (fresh || picture_.size() != stable_.base.size())
        changes_.CopyAll(picture_, stable_.base);
    else
        changes_.Restore(picture_, stable_.base);
    picture_.setDevicePixelRatio(scale);

    ChartPainter painter(picture_, settings_, font(), sprites_, scale);
    painter.RecordInto(changes_.Touched());
    painter.SetLayering(Layering::Under, &stable_.coverage);
    const std::size_t moving = std::min(stable_.stableFrom, items_.Count());
    for (std::size_t i = 0; i < moving; ++i)
        painter.PaintItem(items_.At(i), i);
    for (const std::size_t i : items_.TextsFrom(moving))
        painter.PaintItem(items_.At(i), i);
    items_.MarkPainted();

    const QRegion changed = changes_.Finish(picture_, stable_.base, scale);
    if (!changed.isEmpty())
        update(changed);
}

std::size_t TPlotChart::LayerStartWanted() {
    const auto edited = items_.LastEdited();
    recentEdits_[redraws_++ % recentEdits_.size()] = edited ? *edited + 1 : 0;
    return *std::max_element(recentEdits_.begin(), recentEdits_.end());
}

bool TPlotChart::UpdateStableLayer(int scale) {
    const std::size_t wanted = LayerStartWanted();
    const bool frameChanged = !stable_.valid || stable_.scale != scale ||
                              stable_.base.size() != size() * scale ||
                              stable_.settings != settings_ || stable_.font != font();
    // An item on the layer was edited, or one was dropped from it; or the
    // items between the wanted start and the present one have not been
    // edited for a few redraws, so they can lie on the layer again.
    const auto edited = items_.LastEdited();
    const bool layerItemEdited = edited && *edited >= stable_.stableFrom;
    const bool lostPaintedItems =
        stable_.painted > stable_.stableFrom && items_.DroppedTo() < stable_.painted;
    const bool settled = wanted < stable_.stableFrom;
    const bool fresh = frameChanged || layerItemEdited || lostPaintedItems || settled;
    if (fresh)
        RebuildStableLayer(wanted, scale);

    const std::size_t count = items_.Count();
    if (stable_.painted >= count)
        return fresh;
    ChartPainter painter(stable_.base, settings_, font(), sprites_, scale);
    painter.SetLayering(Layering::Over, &stable_.coverage);
    painter.RecordInto(changes_.LayerPainted());
    // Texts are painted with each redraw instead, over what lies under them.
    for (std::size_t i = stable_.painted; i < count; ++i) {
        if (items_.At(i).Kind != ItemKind::Text)
            painter.PaintItem(items_.At(i), i);
    }
    stable_.painted = count;
    return fresh;
}

void TPlotChart::RebuildStableLayer(std::size_t stableFrom, int scale) {
    stable_.base = QImage(size() * scale, QImage::Format_RGB32);
    stable_.coverage.assign(static_cast<std::size_t>(stable_.base.width()) * stable_.base.height(),
                            0);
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
    const QRect logical(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    const int scale = std::max(1, static_cast<int>(picture_.devicePixelRatio()));
    for (const QRect& dirty : event->region()) {
        if (!logical.contains(dirty))
            painter.fillRect(dirty, QColor::fromRgba(settings_.windColor));
        const QRect shown = dirty & logical;
        if (!shown.isEmpty())
            painter.drawImage(shown, picture_,
                              QRect(shown.topLeft() * scale, shown.size() * scale));
    }
}

void TPlotChart::mouseMoveEvent(QMouseEvent* event) {
    const PixelRect area = ChartMapping(width(), height(), settings_.rims, settings_.ranges).Area();
    const QPoint at = event->position().toPoint();
    if (area.Contains(at.x(), at.y()))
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
    const ChartMapping mapping(width(), height(), settings_.rims, settings_.ranges);
    const QPoint at = *pointer_;
    if (!mapping.Valid() || !mapping.Area().Contains(at.x(), at.y()))
        return std::nullopt;
    return PointerPlace{at, static_cast<double>(mapping.XAtColumn(at.x())),
                        static_cast<double>(mapping.YAtRow(at.y()))};
}

void TPlotChart::CopyToClipboard() const {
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
