/*
 * Passes frames of palette entries to the cgif encoder, which hands its bytes back through Write
 * to the device. The order is construction, Add for each frame, then Finish once. A fault in any
 * of them sets failed_, which is not cleared again, so a caller may test it late.
 */
#include "GifWriter.h"

#include <cgif.h>

#include <algorithm>
#include <vector>

GifWriter::GifWriter(QIODevice& out, QSize size, std::span<const QRgb> palette)
    : out_(out), size_(size) {
    std::vector<std::uint8_t> table;
    for (const QRgb colour : palette)
        table.insert(table.end(), {static_cast<std::uint8_t>(qRed(colour)),
                                   static_cast<std::uint8_t>(qGreen(colour)),
                                   static_cast<std::uint8_t>(qBlue(colour))});
    CGIF_Config config{};
    config.pGlobalPalette = table.data();
    config.attrFlags = CGIF_ATTR_IS_ANIMATED;
    config.width = static_cast<std::uint16_t>(size.width());
    config.height = static_cast<std::uint16_t>(size.height());
    config.numGlobalPaletteEntries = static_cast<std::uint16_t>(palette.size());
    config.numLoops = CGIF_INFINITE_LOOP;
    config.pWriteFn = &GifWriter::Write;
    config.pContext = this;
    // Checked before the configuration is used, as the casts above would wrap: a width of 70000
    // would become 4464. GIF holds sizes in 16 bits and at most 256 colours in a table.
    const bool fits = size.width() > 0 && size.height() > 0 && size.width() <= 0xFFFF &&
                      size.height() <= 0xFFFF && !palette.empty() && palette.size() <= 256;
    gif_ = fits ? cgif_newgif(&config) : nullptr;
    failed_ = gif_ == nullptr;
}

// Closes an encoder that Finish never reached. Closing may still write, so the device must outlive
// this object.
GifWriter::~GifWriter() {
    if (gif_ != nullptr)
        cgif_close(gif_);
}

// Static because cgif takes a plain function pointer; the object comes back through pContext. A
// short write is reported as an error.
int GifWriter::Write(void* writer, const std::uint8_t* data, std::size_t size) {
    auto& self = *static_cast<GifWriter*>(writer);
    const auto written =
        self.out_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return written == static_cast<qint64>(size) ? 0 : -1;
}

bool GifWriter::Add(std::span<const std::uint8_t> entries, int hundredths) {
    const auto pixels =
        static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height());
    // One entry per pixel is required: 320 by 240 takes exactly 76800.
    if (failed_ || entries.size() != pixels) {
        failed_ = true;
        return false;
    }
    CGIF_FrameConfig frame{};
    // The encoder reads the frame and keeps a copy of its own.
    frame.pImageData = const_cast<std::uint8_t*>(entries.data());
    // Only the part that changed, the rest left as the frame before showed it.
    frame.genFlags = CGIF_FRAME_GEN_USE_DIFF_WINDOW | CGIF_FRAME_GEN_USE_TRANSPARENCY;
    // Clamped before narrowing, so 0 becomes 1 and a long delay stops at 65535 instead of
    // wrapping.
    frame.delay = static_cast<std::uint16_t>(std::clamp(hundredths, 1, 0xFFFF));
    failed_ = cgif_addframe(gif_, &frame) != CGIF_OK;
    return !failed_;
}

bool GifWriter::Finish() {
    if (gif_ == nullptr)
        return false;
    const bool closed = cgif_close(gif_) == CGIF_OK;
    // Cleared even when closing failed, so the destructor does not close it again and a second
    // Finish returns false.
    gif_ = nullptr;
    failed_ = failed_ || !closed;
    return !failed_;
}
