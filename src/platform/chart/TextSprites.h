#pragma once

#include "ChartTypes.h"

#include <QFont>
#include <QHashFunctions>
#include <QImage>
#include <QString>

#include <list>
#include <unordered_map>

// Text items drawn once into small transparent pictures and reused: the same
// text in the same font and colour looks the same wherever it stands, since
// texts are placed on whole pixels.
//
// Only the sprites used last are kept. A chart may hold many distinct labels,
// but it paints each of them once onto its cached layer; the ones it paints on
// every redraw (the labels that move) are always among the latest used, so a
// stream of new labels never pushes them out.
class TextSprites {
public:
    struct Sprite {
        QImage image; // premultiplied, transparent around the glyphs
        int ascent = 0;
    };

    // The reference holds until the next call.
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
    using Use = std::list<std::pair<Key, Sprite>>; // latest used first

    static Sprite Draw(const QString& text, const QFont& font, TColor color);

    static constexpr std::size_t Capacity = 64;
    Use uses_;
    std::unordered_map<Key, Use::iterator, KeyHash> sprites_;
};
