#include "PictureChanges.h"

#include <algorithm>
#include <cstring>

namespace {

QRgb* Pixels(QImage& image) {
    return reinterpret_cast<QRgb*>(image.bits());
}

const QRgb* Pixels(const QImage& image) {
    return reinterpret_cast<const QRgb*>(image.constBits());
}

} // namespace

void PictureChanges::CopyAll(QImage& picture, const QImage& layer) {
    if (picture.size() != layer.size() || picture.format() != layer.format())
        picture = QImage(layer.size(), layer.format());
    std::memcpy(picture.bits(), layer.constBits(), static_cast<std::size_t>(layer.sizeInBytes()));
    differing_.clear();
    shown_.clear();
    touched_.clear();
    all_ = true;
}

void PictureChanges::Restore(QImage& picture, const QImage& layer) {
    stride_ = static_cast<std::size_t>(layer.bytesPerLine()) / sizeof(QRgb);
    const std::size_t words = (stride_ * static_cast<std::size_t>(layer.height()) + 63) / 64;
    if (putBack_.size() != words)
        putBack_.assign(words, 0);
    QRgb* shown = Pixels(picture);
    const QRgb* kept = Pixels(layer);
    shown_.clear();
    // The pixels lie along lines at any slant, often a row apart, where the
    // processor cannot guess the next: it is told a few pixels ahead.
    constexpr std::size_t Ahead = 16;
    for (std::size_t i = 0; i < differing_.size(); ++i) {
        if (i + Ahead < differing_.size()) {
            const std::size_t next = Offset(differing_[i + Ahead]);
            __builtin_prefetch(shown + next, 1);
            __builtin_prefetch(kept + next);
        }
        const std::uint32_t packed = differing_[i];
        const std::size_t at = Offset(packed);
        if (PutBack(at))
            continue; // noted twice
        SetPutBack(at, true);
        shown_.emplace_back(packed, shown[at]);
        shown[at] = kept[at];
    }
    differing_.clear();
    touched_.clear();
    all_ = false;
}

QRegion PictureChanges::Finish(const QImage& picture, int scale) {
    QRegion changed;
    if (all_) {
        changed = QRegion(0, 0, (picture.width() + scale - 1) / scale,
                          (picture.height() + scale - 1) / scale);
    } else {
        constexpr int Side = 1 << TileShift;
        tilesAcross_ = static_cast<std::size_t>((picture.width() + Side - 1) >> TileShift);
        const int down = (picture.height() + Side - 1) >> TileShift;
        tiles_.assign(tilesAcross_ * static_cast<std::size_t>(down), 0);
        const QRgb* now = Pixels(picture);
        // Pixels put back from the layer changed if they now show something
        // else than before. Pixels painted now and not in the last redraw
        // showed the layer, and seldom in the colour now painted: they are
        // taken as changed without a look at the layer, which would cost a
        // cache miss for each. What stands still is thus found unchanged.
        for (const std::uint32_t packed : touched_) {
            if (!PutBack(Offset(packed)))
                Mark(packed);
        }
        for (const auto& [packed, before] : shown_) {
            const std::size_t at = Offset(packed);
            SetPutBack(at, false);
            if (now[at] != before)
                Mark(packed);
        }
        // Runs of changed tiles along each row of tiles, in layout pixels:
        // rows of tiles, top to bottom and left to right in each, which is
        // the order a region keeps its rectangles in, so it takes them at once.
        runs_.clear();
        const auto layout = [scale](int device) { return (device + scale - 1) / scale; };
        for (int row = 0; row < down; ++row) {
            const std::uint8_t* tiles =
                tiles_.data() + static_cast<std::size_t>(row) * tilesAcross_;
            for (int column = 0; column < static_cast<int>(tilesAcross_);) {
                if (tiles[column] == 0) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < static_cast<int>(tilesAcross_) && tiles[column] != 0)
                    ++column;
                const int left = first * Side / scale;
                const int top = row * Side / scale;
                runs_.emplace_back(left, top, layout(column * Side) - left,
                                   layout((row + 1) * Side) - top);
            }
        }
        changed.setRects(runs_.data(), static_cast<int>(runs_.size()));
    }
    differing_.swap(touched_);
    touched_.clear();
    all_ = false;
    return changed;
}
