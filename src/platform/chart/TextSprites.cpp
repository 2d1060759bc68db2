/*
 * Keeps drawn texts in a list ordered by last use, with a hash map from key to list position: a
 * hit moves its node to the front, a miss draws the text and enters it in both.
 */
#include "TextSprites.h"

#include <QFontMetrics>
#include <QPainter>

const TextSprites::Sprite& TextSprites::Get(const QString& text, const QFont& font, TColor color) {
    Key key{text, font, color};
    if (const auto found = sprites_.find(key); found != sprites_.end()) {
        // Splicing relinks the node without copying it, so the iterator held in the map stays
        // valid.
        uses_.splice(uses_.begin(), uses_, found->second);
        return found->second->second;
    }
    if (uses_.size() >= Capacity) {
        // The map entry goes first, because its key is read from the list node.
        sprites_.erase(uses_.back().first);
        uses_.pop_back();
    }
    uses_.emplace_front(key, Draw(text, font, color));
    sprites_.emplace(std::move(key), uses_.begin());
    return uses_.front().second;
}

TextSprites::Sprite TextSprites::Draw(const QString& text, const QFont& font, TColor color) {
    const QFontMetrics metrics(font);
    Sprite sprite;
    sprite.ascent = metrics.ascent();
    // An empty text has no width, and a QImage of width 0 would be null and could not be painted
    // on.
    sprite.image = QImage(std::max(1, metrics.horizontalAdvance(text)),
                          std::max(1, metrics.height()), QImage::Format_ARGB32_Premultiplied);
    sprite.image.fill(Qt::transparent);
    QPainter painter(&sprite.image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    painter.drawText(QPoint(0, sprite.ascent), text);
    painter.end();
    return sprite;
}
