/*
 * Holds the chart's settings and items and shows them through a stored picture. Adding items or
 * setting ranges changes the data alone; Redraw paints everything into picture_ and asks for an
 * update, and paintEvent merely copies the exposed part. A change is therefore not visible until
 * Redraw has run.
 */
#include "TPlotChart.h"

#include "ChartPainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

TPlotChart::TPlotChart(QWidget* parent) : QWidget(parent) {
    settings_.windColor = palette().color(QPalette::Button).rgba();
    // Qt then no longer clears the background, so paintEvent must cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The current pen settings are copied into the item, so changing them later affects new items
// only.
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

// The bound being set wins and the other gives way: with a range of 0 to 10 and a minimum span of
// 1, a lower bound of 12 gives 12 to 13. The other three setters work alike.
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
    // A font sized in pixels reports a point size of -1. It is converted at 96 pixels to the inch,
    // so 16 pixels give 12 points.
    if (f.pointSize() > 0)
        return f.pointSize();
    return static_cast<int>(std::lround(f.pixelSize() * 72.0 / 96.0));
}

void TPlotChart::Redraw() {
    // With no area there is nothing to paint, and the list's change marks stay set because
    // MarkPainted is not reached.
    if (width() <= 0 || height() <= 0) {
        picture_ = QImage();
        return;
    }
    if (picture_.size() != size())
        picture_ = QImage(size(), QImage::Format_RGB32);
    {
        // The enclosing block ends the painter, and with it the QPainter it holds, before the
        // picture is used elsewhere.
        ChartPainter painter(picture_, settings_, font());
        painter.PaintFrame();
        for (std::size_t i = 0; i < items_.Count(); ++i)
            painter.PaintItem(items_.At(i));
        painter.PaintBorder();
        painter.PaintCrossHair();
    }
    items_.MarkPainted();
    update();
}

void TPlotChart::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Filled first so that places without a picture, before the first Redraw or beyond the
    // picture's edge, get the window colour.
    painter.fillRect(dirty, QColor::fromRgba(settings_.windColor));
    if (!picture_.isNull())
        painter.drawImage(dirty.topLeft(), picture_, dirty);
}
