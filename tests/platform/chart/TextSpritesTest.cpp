#include "TextSprites.h"

#include <QFont>

#include <gtest/gtest.h>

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
    const qint64 first = sprites.Get(QStringLiteral("0"), font, clBlack).image.cacheKey();
    for (int label = 1; label < 1000; ++label) {
        sprites.Get(QString::number(label), font, clBlack);
        ASSERT_EQ(sprites.Get(QStringLiteral("X'"), font, clRed).image.cacheKey(), moving)
            << "after label " << label;
    }
    EXPECT_NE(sprites.Get(QStringLiteral("0"), font, clBlack).image.cacheKey(), first);
}

} // namespace
