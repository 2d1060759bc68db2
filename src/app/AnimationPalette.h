#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The colours an animation of the charts is saved in: the program's own
// (the chart's black, white and red, the prediction, the ink, the marks,
// the kept runs, the target, the arrows), the window's that are asked for,
// and steps of grey and of light red for the smoothed edges of texts. A
// pixel of any other colour takes the nearest of them.
class AnimationPalette {
public:
    static constexpr std::size_t Most = 64;

    explicit AnimationPalette(std::span<const QRgb> window = {});

    std::span<const QRgb> Colours() const { return colours_; }
    // The palette's entry for each pixel of `frame`, row by row.
    void Map(const QImage& frame, std::vector<std::uint8_t>& indices);
    std::uint8_t Nearest(QRgb colour) const;

private:
    void Add(QRgb colour);
    std::uint8_t Look(QRgb colour);

    std::vector<QRgb> colours_;
    // The colours last looked up, by a hash of the colour: most of a frame
    // is a few colours, whose nearest entry is then found at once.
    static constexpr std::size_t Remembered = 4096;
    std::array<QRgb, Remembered> keys_{};
    std::array<std::uint8_t, Remembered> entries_{};
    std::array<bool, Remembered> known_{};
};
