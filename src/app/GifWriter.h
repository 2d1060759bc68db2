#pragma once

#include <QIODevice>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <span>

struct st_gif;

// An animated GIF that loops forever, written to `out` frame by frame as
// they come: the encoder keeps the frame before, to write only what
// changed, and nothing more. Every frame is given as its palette entries,
// row by row; the palette is the file's one colour table.
class GifWriter {
public:
    GifWriter(QIODevice& out, QSize size, std::span<const QRgb> palette);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // False once anything failed, writing included; later frames are not taken.
    bool Add(std::span<const std::uint8_t> entries, int hundredths);
    // Writes what is left and the end of the file; false if anything failed.
    bool Finish();
    bool Failed() const { return failed_; }

private:
    static int Write(void* writer, const std::uint8_t* data, std::size_t size);

    QIODevice& out_;
    QSize size_;
    st_gif* gif_ = nullptr;
    bool failed_ = false;
};
