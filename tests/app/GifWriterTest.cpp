/*
 * Turns small RGB frames into palette entries with AnimationPalette, encodes them with GifWriter
 * and checks what comes out. The writer gets the palette's colours once, at construction, so every
 * frame passed to Add has to be mapped by that same palette, and Finish ends the file. One test
 * decodes the result with Qt's own GIF reader; another makes the device fail part way.
 */
#include "GifWriter.h"
#include "AnimationPalette.h"
#include "RunView.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A device whose writes fail from a point on, as a disk that fills.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A write is taken whole or refused whole, and a refusal leaves the room as it was: with 500
    // bytes left, 600 fail but a later 500 would still succeed. The device therefore doesn't
    // remember a failure for its caller.
    qint64 writeData(const char*, qint64 size) override {
        if (size > room_)
            return -1;
        room_ -= size;
        return size;
    }

private:
    qint64 room_;
};

TEST(AnimationPalette, TheProgramsColoursAreTheirOwnEntriesAndOthersTheNearest) {
    const QRgb window[] = {qRgb(0xEF, 0xEF, 0xEF)};
    AnimationPalette palette(window);
    const auto colours = palette.Colours();
    EXPECT_LE(colours.size(), AnimationPalette::Most);
    for (const QRgb exact : {clBlack, clWhite, clRed, RunView::PredictionColor, RunView::InkColor,
                             RunView::TargetColor, RunView::KeptShades[2], qRgb(0xEF, 0xEF, 0xEF)})
        EXPECT_EQ(colours[palette.Nearest(exact)], exact | 0xFF000000u);
    // A smoothed edge of black text on white: a grey of the palette's steps.
    EXPECT_EQ(colours[palette.Nearest(qRgb(0x7A, 0x7A, 0x7A))], qRgb(0x77, 0x77, 0x77));
    QImage frame(3, 2, QImage::Format_RGB32);
    frame.fill(clWhite);
    frame.setPixel(1, 1, clRed);
    std::vector<std::uint8_t> entries;
    palette.Map(frame, entries);
    ASSERT_EQ(entries.size(), 6u);
    // Entries run row by row: pixel (1, 1) of a frame 3 wide is entry 1 * 3 + 1 = 4.
    EXPECT_EQ(colours[entries[4]], clRed);
    EXPECT_EQ(colours[entries[5]], clWhite);
}

TEST(GifWriter, FramesDecodeWithTheirDelaysLoopingForever) {
    AnimationPalette palette;
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        GifWriter gif(file, {8, 4}, palette.Colours());
        std::vector<std::uint8_t> entries;
        for (int k = 0; k < 3; ++k) {
            QImage frame(8, 4, QImage::Format_RGB32);
            frame.fill(clWhite);
            frame.setPixel(k, 1, clRed);
            palette.Map(frame, entries);
            // Delays go in as hundredths of a second and Qt reports milliseconds, so 4 and 10 are
            // read back as 40 and 100.
            ASSERT_TRUE(gif.Add(entries, k == 2 ? 10 : 4));
        }
        ASSERT_TRUE(gif.Finish());
    }
    file.close();
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "gif");
    EXPECT_EQ(reader.imageCount(), 3);
    // Qt reports endless looping as -1.
    EXPECT_EQ(reader.loopCount(), -1);
    for (int k = 0; k < 3; ++k) {
        const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(frame.isNull()) << k;
        EXPECT_EQ(reader.nextImageDelay(), k == 2 ? 100 : 40);
        // The red pixel moves one column per frame, so this also shows that the previous frame's
        // red is gone.
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(frame.pixel(x, 1), x == k ? clRed : clWhite) << k << " " << x;
    }
}

TEST(GifWriter, AFailedWriteIsToldAndNoMoreIsTaken) {
    AnimationPalette palette;
    const std::vector<std::uint8_t> white(100 * 100, palette.Nearest(clWhite));
    std::vector<std::uint8_t> noise(100 * 100);
    // Neighbouring pixels get different entries, which leaves no runs of one colour to compress;
    // the modulo keeps each entry inside the palette.
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<std::uint8_t>(i * 7919 % palette.Colours().size());
    FillingDevice disk(2000);
    GifWriter gif(disk, {100, 100}, palette.Colours());
    bool failed = false;
    for (int k = 0; k < 20 && !failed; ++k)
        failed = !gif.Add(k % 2 == 0 ? noise : white, 4);
    // Finish is tried only if every Add succeeded, as the failure may surface only there.
    failed = failed || !gif.Finish();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(gif.Failed());
    EXPECT_FALSE(gif.Add(white, 4));
    // A frame of the wrong size is not taken either.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    GifWriter other(buffer, {10, 10}, palette.Colours());
    // 99 entries are one short of 10 * 10.
    EXPECT_FALSE(other.Add(std::vector<std::uint8_t>(99), 4));
}

} // namespace
