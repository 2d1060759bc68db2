#include "TextSprites.h"

#include <QFont>
#include <QImage>

#include <gtest/gtest.h>

#include <map>

// A sprite drawn anew is a new image, with a new cache key; one reused keeps
// its key.
namespace {

QFont LabelFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The labels a chart paints on every redraw stay drawn however many new
// labels pass through, while the ones no longer used make room.
TEST(TextSprites, LabelsInUseOutliveAStreamOfNewOnes) {
    TextSprites sprites;
    const QFont font = LabelFont();
    const qint64 moving = sprites.Get(QStringLiteral("X'"), font, clRed).image.cacheKey();
    const QImage first = sprites.Get(QStringLiteral("0"), font, clBlack).image;
    for (int label = 1; label < 1000; ++label) {
        sprites.Get(QString::number(label), font, clBlack);
        ASSERT_EQ(sprites.Get(QStringLiteral("X'"), font, clRed).image.cacheKey(), moving)
            << "after label " << label;
    }
    // The label that made room is drawn again, and is itself, not whatever
    // now lies where its sprite was.
    const QImage again = sprites.Get(QStringLiteral("0"), font, clBlack).image;
    EXPECT_NE(again.cacheKey(), first.cacheKey());
    EXPECT_TRUE(again == first) << "another picture than the label's";
}

// Whether each Get had to draw its sprite: a drawn sprite is a new image, so
// one kept answers with the image it answered with before.
class Labels {
public:
    bool Drawn(int label) {
        const qint64 key =
            sprites_.Get(QString::number(label), LabelFont(), clBlack).image.cacheKey();
        const auto [seen, first] = keys_.try_emplace(label, key);
        const bool drawn = first || seen->second != key;
        seen->second = key;
        return drawn;
    }

private:
    TextSprites sprites_;
    std::map<int, qint64> keys_;
};

TEST(TextSprites, TheSpriteUsedLongestAgoMakesRoomAndNoOther) {
    Labels labels;
    constexpr int Stream = 1000;
    for (int label = 0; label < Stream; ++label)
        labels.Drawn(label);
    // Back from the newest label, each one kept is found without drawing and
    // none makes room; the first drawn again is the first one not kept.
    int label = Stream - 1;
    while (label >= 0 && !labels.Drawn(label))
        --label;
    ASSERT_GT(Stream - 1 - label, 2) << "a few labels are kept";
    ASSERT_GT(label, 0) << "not all of them";
    // The newest label, looked at first on the way back, was then the one
    // used longest ago and made room; those looked at after it stay.
    EXPECT_FALSE(labels.Drawn(label + 1));
    EXPECT_FALSE(labels.Drawn(Stream - 2));
    EXPECT_TRUE(labels.Drawn(Stream - 1));
}

} // namespace
