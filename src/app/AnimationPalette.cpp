/*
 * Collects a fixed list of opaque colours at construction, then turns images into one palette
 * index per pixel. Map() walks the rows and asks Look() only when the colour changes, and Look()
 * falls back on the full search in Nearest() when its cache slot holds another colour. The
 * remembered answers stay valid because colours are added only in the constructor.
 */
#include "AnimationPalette.h"

#include "RunView.h"
#include "VectorArrows.h"

#include <algorithm>

// The order is a priority: once Most colours are held, later ones are dropped, so the smoothing
// shades come last.
AnimationPalette::AnimationPalette(std::span<const QRgb> window) {
    for (const QRgb colour : {clBlack, clWhite, clRed, RunView::PredictionColor, RunView::InkColor,
                              RunView::MarkColor, RunView::TargetColor})
        Add(colour);
    for (const TColor shade : RunView::KeptShades)
        Add(shade);
    for (const TColor grey : RunView::KeptGreys)
        Add(grey);
    for (int vector = 0; vector < VectorChoice::Count; ++vector)
        Add(VectorArrows::DrawnColor(static_cast<VectorChoice::Vector>(vector)));
    for (const QRgb colour : window)
        Add(colour);
    // The smoothed edges of black and of red texts on white.
    for (int level = 0x11; level < 0xFF; level += 0x11)
        Add(qRgb(level, level, level));
    for (const int level : {0x40, 0x80, 0xC0})
        Add(qRgb(0xFF, level, level));
}

// Alpha is forced to opaque so that the same colour given with a different alpha is found as a
// duplicate.
void AnimationPalette::Add(QRgb colour) {
    colour |= 0xFF000000u;
    if (colours_.size() < Most &&
        std::find(colours_.begin(), colours_.end(), colour) == colours_.end())
        colours_.push_back(colour);
}

// Squared distance in red, green and blue, with alpha ignored. On a tie the earlier entry wins,
// and an index below Most fits the byte.
std::uint8_t AnimationPalette::Nearest(QRgb colour) const {
    const auto distance = [colour](QRgb entry) {
        const int r = qRed(colour) - qRed(entry);
        const int g = qGreen(colour) - qGreen(entry);
        const int b = qBlue(colour) - qBlue(entry);
        return r * r + g * g + b * b;
    };
    std::size_t best = 0;
    for (std::size_t i = 1; i < colours_.size(); ++i)
        if (distance(colours_[i]) < distance(colours_[best]))
            best = i;
    return static_cast<std::uint8_t>(best);
}

std::uint8_t AnimationPalette::Look(QRgb colour) {
    // The top 12 bits of the 32-bit product give a slot from 0 to 4095. Colours that share a slot
    // simply replace each other.
    const std::size_t slot = ((colour * 2654435761u) >> 20) % Remembered;
    if (!known_[slot] || keys_[slot] != colour) {
        keys_[slot] = colour;
        entries_[slot] = Nearest(colour);
        known_[slot] = true;
    }
    return entries_[slot];
}

void AnimationPalette::Map(const QImage& frame, std::vector<std::uint8_t>& indices) {
    const QImage rgb =
        frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
            ? frame
            : frame.convertToFormat(QImage::Format_RGB32);
    indices.resize(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    std::uint8_t* out = indices.data();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Runs of one colour, the most of any frame, take one look.
        QRgb last = ~(row[0] | 0xFF000000u);
        // `last` starts with alpha 0, which no opaque pixel has, so the first pixel of each row
        // always sets `entry`.
        std::uint8_t entry = 0;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = row[x] | 0xFF000000u;
            if (pixel != last) {
                last = pixel;
                entry = Look(pixel);
            }
            *out++ = entry;
        }
    }
}
