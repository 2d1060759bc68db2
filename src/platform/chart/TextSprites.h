#pragma once

#include "ChartTypes.h"

#include <QFont>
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
    static constexpr std::size_t Capacity = 64;
    std::unordered_map<QString, Sprite> sprites_;
};
