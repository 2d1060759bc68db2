/*
 * Draws the text over a translucent ground once into a pixmap, then copies just the part each
 * paint event asks for. paintEvent compares the pixmap with the label's present text, font, size
 * and pixel ratio and calls Render when one differs, so no setter has to announce a change.
 */
#include "BandLabel.h"

#include <QPaintEvent>
#include <QPainter>

BandLabel::BandLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // Clicks and moves over the band reach the chart beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Seen through, so that nothing drawn beneath it is lost; the paper is
    // part of the picture rather than filled on every paint.
    QPalette paper = palette();
    paper.setColor(QPalette::Window, QColor(255, 255, 255, 200));
    paper.setColor(QPalette::WindowText, Qt::black);
    setPalette(paper);
}

void BandLabel::Render() {
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels: 200 by 30 at a ratio of 1.5 gives 300 by 45. With the ratio set on
    // the pixmap, the painter still works in label coordinates.
    picture_ = QPixmap((QSizeF(size()) * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(palette().color(QPalette::Window));
    QPainter painter(&picture_);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), static_cast<int>(alignment()) | Qt::TextWordWrap, text());
    pictured_ = text();
    pictureFont_ = font();
}

void BandLabel::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (pictured_ != text() || picture_.devicePixelRatio() != ratio ||
        picture_.size() != (QSizeF(size()) * ratio).toSize() || font() != pictureFont_)
        Render();
    QPainter painter(this);
    painter.drawPixmap(
        event->rect(), picture_,
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}
