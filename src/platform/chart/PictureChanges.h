#pragma once

#include <QImage>
#include <QRegion>

#include <cstdint>
#include <utility>
#include <vector>

// Keeps the chart's picture in step with its cached layer at the cost of the
// pixels that differ, not of the whole picture: the picture equals the layer
// except where the last redraw painted over it (and where items were painted
// onto the layer since). A redraw puts the layer's pixels back there, paints
// anew while noting each pixel it touches, and then learns which tiles of the
// picture really changed, so that only those are shown again.
class PictureChanges {
public:
    // A pixel as noted: its column and row, each below 65536.
    static std::uint32_t Pack(int x, int y) {
        return static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x);
    }

    // Pixels of the layer painted since the last redraw, to be noted here.
    std::vector<std::uint32_t>* LayerPainted() { return &differing_; }
    // Pixels painted on the picture in this redraw, to be noted here.
    std::vector<std::uint32_t>* Touched() { return &touched_; }

    // Makes the picture a copy of the layer; all of it counts as changed.
    void CopyAll(QImage& picture, const QImage& layer);
    // Puts the layer's pixels back wherever the picture differs from it.
    void Restore(QImage& picture, const QImage& layer);
    // The parts of the picture, in pixels of the chart's layout (`scale`
    // device pixels to one), whose pixels differ from what the picture
    // showed before this redraw began: whole tiles of 16 device pixels.
    QRegion Finish(const QImage& picture, int scale);

private:
    static constexpr int TileShift = 4;

    void Mark(std::uint32_t packed) {
        const std::uint32_t x = packed & 0xFFFFu;
        const std::uint32_t y = packed >> 16;
        tiles_[(y >> TileShift) * tilesAcross_ + (x >> TileShift)] = 1;
    }
    std::size_t Offset(std::uint32_t packed) const {
        return static_cast<std::size_t>(packed >> 16) * stride_ + (packed & 0xFFFFu);
    }
    // A bit a pixel, a few cache lines where the pixels themselves would be
    // a few megabytes: the pixels put back in this redraw.
    bool PutBack(std::size_t at) const { return (putBack_[at >> 6] >> (at & 63) & 1u) != 0; }
    void SetPutBack(std::size_t at, bool put) {
        const std::uint64_t bit = std::uint64_t{1} << (at & 63);
        putBack_[at >> 6] = put ? putBack_[at >> 6] | bit : putBack_[at >> 6] & ~bit;
    }

    std::vector<std::uint32_t> differing_;              // picture != layer here
    std::vector<std::pair<std::uint32_t, QRgb>> shown_; // what those showed
    std::vector<std::uint32_t> touched_;
    std::vector<std::uint64_t> putBack_;
    std::vector<std::uint8_t> tiles_;
    std::vector<QRect> runs_;
    std::size_t tilesAcross_ = 0;
    std::size_t stride_ = 0;
    bool all_ = true;
};
