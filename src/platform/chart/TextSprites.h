#pragma once

#include "ChartTypes.h"

#include <QFont>
#include <QHashFunctions>
#include <QImage>
#include <QString>

#include <unordered_map>

// Text items drawn once into small transparent pictures and reused: the same
// text in the same font and colour looks the same wherever it stands, since
// texts are placed on whole pixels.
class TextSprites {
public:
    struct Sprite {
        QImage image; // premultiplied, transparent around the glyphs
        int ascent = 0;
    };

    const Sprite& Get(const QString& text, const QFont& font, TColor color);

private:
    // What a sprite is drawn from; comparing and hashing these is cheap
    // beside building a text key from the font on every redraw.
    struct Key {
        QString text;
        QFont font;
        TColor color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return qHashMulti(0, key.text, key.font, key.color);
        }
    };

    static constexpr std::size_t Capacity = 64;
    std::unordered_map<Key, Sprite, KeyHash> sprites_;
};
