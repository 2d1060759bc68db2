/*
 * Checks that copying a region of a picture straight into an image gives the pixels that painting
 * would, and that targets where it could not are refused. The work has two steps: Into judges the
 * target and yields an empty optional when it refuses, then Copy moves the region or reports
 * false. The first tests drive both steps on plain images, another tries painters in various
 * states, and the last compares a chart's redraws with a grab of the screen.
 */
#include "PictureBlit.h"

#include "ChartFixture.h"
#include "PictureCheck.h"
#include "ScreenGrab.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <random>

namespace {

// A picture whose every pixel differs from its neighbours.
QImage Numbered(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // Red carries the column and green the row, so a misplaced pixel shows where it came from. The
    // largest picture here is 120 by 100, below the 256 at which these values would repeat.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) % 256));
    return image;
}

// The colour is written as a raw pixel value, without conversion to the format. An opaque colour
// has the same 32-bit value straight or premultiplied.
QImage Filled(QSize size, QImage::Format format, QRgb colour) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Copies the region and checks every pixel of the target: the picture's
// under the region, moved by the origin, and the fill everywhere else.
void ExpectCopied(QImage::Format format, QPoint origin, int scale) {
    // Sizes grow with the scale and the origin is in device pixels, but the region stays unscaled.
    // At scale 2 with origin (26, 80), the rectangle from column 3, 16 wide, covers picture
    // columns 6 to 37 and lands on target columns 32 to 63.
    const QImage picture = Numbered(QSize(60, 50) * scale);
    QImage target = Filled(QSize(100, 90) * scale, format, 0xFF102030u);
    const QRegion region = QRegion(3, 4, 16, 16) + QRegion(20, 4, 7, 30) + QRegion(0, 40, 60, 10);
    const auto blit = PictureBlit::Into(target, origin, scale);
    ASSERT_TRUE(blit.has_value());
    ASSERT_TRUE(blit->Copy(picture, region));
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QPoint at = QPoint(x, y) - origin; // in the picture's device pixels
            // Division rounds toward zero, so at scale 2 an offset of -1 gives 0 and would count
            // as inside the region; hence the separate tests for negative offsets.
            const bool under = region.contains(QPoint(at.x() / scale, at.y() / scale)) &&
                               at.x() >= 0 && at.y() >= 0;
            const QRgb expected = under ? picture.pixel(at) : 0xFF102030u;
            ASSERT_EQ(target.pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST(PictureBlit, CopiesExactlyTheRegionToItsPlaceInEitherFormatAndScale) {
    ExpectCopied(QImage::Format_RGB32, QPoint(0, 0), 1);
    // Here 40 + 50 rows end exactly at the target's height of 90, so the last row that fits is
    // covered too.
    ExpectCopied(QImage::Format_RGB32, QPoint(13, 40), 1);
    ExpectCopied(QImage::Format_ARGB32_Premultiplied, QPoint(5, 7), 1);
    ExpectCopied(QImage::Format_RGB32, QPoint(26, 80), 2);
}

TEST(PictureBlit, TargetsItCannotCopyIntoAsDrawingWouldAreRefused) {
    QImage shared = Filled({40, 40}, QImage::Format_RGB32, 0xFF000000u);
    // QImage copies share their pixels until one is written to, so this copy alone makes the
    // target shared.
    const QImage other = shared;
    EXPECT_FALSE(PictureBlit::Into(shared, {}, 1).has_value()) << "shared with another image";
    QImage narrow = Filled({40, 40}, QImage::Format_RGB16, 0xFF000000u);
    EXPECT_FALSE(PictureBlit::Into(narrow, {}, 1).has_value()) << "16-bit pixels";
    QImage translucent = Filled({40, 40}, QImage::Format_ARGB32, 0xFF000000u);
    EXPECT_FALSE(PictureBlit::Into(translucent, {}, 1).has_value()) << "straight alpha";
}

TEST(PictureBlit, ARegionBeyondThePictureOrTheTargetCopiesNothing) {
    const QImage picture = Numbered({30, 30});
    // With a 30 by 30 picture, the first two rectangles reach one column or one row too far. The
    // third lies wholly outside the picture and, moved by 5, outside the 36 by 36 target as well.
    for (const QRect beyond : {QRect(20, 0, 11, 5), QRect(0, 25, 5, 6), QRect(35, 35, 4, 4)}) {
        QImage target = Filled({36, 36}, QImage::Format_RGB32, 0xFF102030u);
        // A deep copy leaves the target unshared; plain assignment would make Into refuse it.
        const QImage before = target.copy();
        const auto blit = PictureBlit::Into(target, {5, 5}, 1);
        ASSERT_TRUE(blit.has_value());
        // The first rectangle fits: nothing is copied before all are known to.
        EXPECT_FALSE(blit->Copy(picture, QRegion(0, 0, 4, 4) + beyond));
        EXPECT_EQ(target, before);
    }
}

TEST(PictureBlit, APainterOnAnImageThatWouldBlendOrBendIsNotCopiedInto) {
    QImage target = Filled({50, 50}, QImage::Format_RGB32, 0xFF000000u);
    {
        QPainter painter(&target);
        // The untouched painter is accepted, and each setting is undone before the next is tried,
        // so a refusal comes from one cause.
        EXPECT_TRUE(PictureBlit::Into(painter, 1).has_value());
        EXPECT_FALSE(PictureBlit::Into(painter, 2).has_value()) << "another scale";
        painter.translate(0.5, 0);
        EXPECT_FALSE(PictureBlit::Into(painter, 1).has_value()) << "half a pixel";
        painter.resetTransform();
        painter.setOpacity(0.5);
        EXPECT_FALSE(PictureBlit::Into(painter, 1).has_value()) << "half opaque";
        painter.setOpacity(1.0);
        painter.setClipRect(0, 0, 10, 10);
        EXPECT_FALSE(PictureBlit::Into(painter, 1).has_value()) << "clipped";
        painter.setClipping(false);
        painter.rotate(90);
        EXPECT_FALSE(PictureBlit::Into(painter, 1).has_value()) << "turned";
    }
}

// A chart placed inside a window, with a label over part of it as the show
// window covers its chart: after each of many redraws the screen shows the
// chart's picture wherever the label does not lie, and the label where it does.
TEST(PictureBlit, TheScreenShowsEachRedrawOfAChartInsideAWindow) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        GTEST_SKIP() << "the screen grab serves at ratio 1 only";
    QWidget window;
    window.resize(520, 560);
    auto chart = DesignedChart();
    chart->setParent(&window);
    chart->move(13, 40);
    // Created after the chart joined the window, the label is stacked above it.
    auto* label = new QLabel(QStringLiteral("Zakryte"), &window);
    label->setAutoFillBackground(true);
    label->setGeometry(150, 200, 120, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::mt19937 random(20261216);
    const auto coordinate = [&] { return std::uniform_real_distribution<double>(-1, 11)(random); };
    const QImage labelShown = OnScreen(*label);
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 5; ++i) {
            chart->SetDataColor(i % 2 ? clRed : clBlack);
            chart->AddLineItem(coordinate(), coordinate(), coordinate(), coordinate());
        }
        // The list shrinks as well as grows: the third round brings it to 15 items, and dropping
        // from index 7 leaves 7.
        if (round % 3 == 2)
            chart->DropItemsFrom(chart->ItemCount() / 2);
        chart->Redraw();
        QImage expected = chart->Picture().copy();
        // Both positions are in window coordinates, so the label lands at (137, 160) in the
        // chart's picture. The temporary painter ends with this statement, before the comparison
        // reads the image.
        QPainter(&expected).drawImage(label->geometry().topLeft() - chart->pos(), labelShown);
        ASSERT_SAME_PICTURE(OnScreen(*chart), expected) << "round " << round;
    }
}

} // namespace
