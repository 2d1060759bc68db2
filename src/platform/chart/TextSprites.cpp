#include "TextSprites.h"

#include <QFontMetrics>
#include <QPainter>

const TextSprites::Sprite& TextSprites::Get(const QString& text, const QFont& font, TColor color) {
    Key key{text, font, color};
    if (const auto found = sprites_.find(key); found != sprites_.end())
        return found->second;
    if (sprites_.size() >= Capacity)
        sprites_.clear(); // a chart shows a handful of texts; this only bounds a runaway

    const QFontMetrics metrics(font);
    Sprite sprite;
    sprite.ascent = metrics.ascent();
    sprite.image = QImage(std::max(1, metrics.horizontalAdvance(text)),
                          std::max(1, metrics.height()), QImage::Format_ARGB32_Premultiplied);
    sprite.image.fill(Qt::transparent);
    QPainter painter(&sprite.image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    painter.drawText(QPoint(0, sprite.ascent), text);
    painter.end();
    return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}
