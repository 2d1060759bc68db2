#include "LayerCoverage.h"

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <utility>

void LayerCoverage::Reset(const QImage& layer, std::size_t cachedFrom) {
    stride_ = layer.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const auto pixels = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(layer.height());
    words_.assign(pixels, None);
    nodes_.clear();
    visited_.clear();
    cachedFrom_ = cachedFrom;
    // Dropped notes and nodes go when a new item begins, so a layer keeps
    // about as much as a picture's worth of each besides what it shows.
    log_.Clear(cachedFrom, pixels / 4);
    compactAt_ = pixels;
}

void LayerCoverage::TakeOff(std::size_t place, QRgb* pixels, std::vector<std::uint32_t>& changed) {
    if (place >= log_.End())
        return;
    for (const LayerUndoLog::Note& note : std::views::reverse(log_.NotesFrom(place))) {
        const qsizetype at = (note.packed >> 16) * stride_ + (note.packed & 0xFFFFu);
        pixels[at] = note.colour;
        words_[at] = note.word;
        changed.push_back(note.packed);
    }
    nodes_.resize(log_.NodesBefore(place));
    log_.DropFrom(place);
}

void LayerCoverage::BeginItem(std::size_t place) {
    if (place != log_.End())
        log_.Clear(place, words_.size() / 4); // items skipped: no notes before this one
    if (nodes_.size() >= compactAt_) {
        Compact();
        compactAt_ = std::max(2 * nodes_.size(), words_.size());
    }
    log_.Begin(nodes_.size());
}

void LayerCoverage::PaintedOver(qsizetype at, std::uint32_t place, QRgb source) {
    const Word word = words_[at];
    const bool overOpaque = word != None && (word & Glazed) == 0;
    if (qAlpha(source) == 255 || overOpaque) {
        words_[at] = place + 1;
        return;
    }
    words_[at] = Glazed | static_cast<Word>(nodes_.size());
    nodes_.push_back({source, word});
}

void LayerCoverage::ShowThrough(QRgb* pixels) {
    for (const qsizetype at : visited_) {
        words_[at] &= ~Visited;
        pixels[at] = Glaze(words_[at], pixels[at]);
    }
    visited_.clear();
}

QRgb LayerCoverage::Glaze(Word word, QRgb below) {
    chain_.clear();
    for (; (word & Glazed) != 0; word = nodes_[word & NodeMask].below)
        chain_.push_back(nodes_[word & NodeMask].source);
    for (const QRgb source : std::views::reverse(chain_))
        below = Over(source, below);
    return below;
}

void LayerCoverage::Compact() {
    fprintf(stderr, "COMPACT %zu\n", nodes_.size());
    // First a mark for each node still led to, then in its place the count of
    // such nodes before it: its new number.
    std::vector<Word> before(nodes_.size() + 1, 0);
    const auto keep = [&](Word word) {
        for (; (word & Glazed) != 0 && before[word & NodeMask] == 0;
             word = nodes_[word & NodeMask].below)
            before[word & NodeMask] = 1;
    };
    for (const Word word : words_)
        keep(word);
    log_.ForEachNote([&](const LayerUndoLog::Note& note) { keep(note.word); });
    Word kept = 0;
    for (Word& entry : before)
        kept += std::exchange(entry, kept);

    const auto renumber = [&](Word& word) {
        if ((word & Glazed) != 0)
            word = Glazed | before[word & NodeMask];
    };
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
        if (before[node + 1] == before[node])
            continue; // not led to
        Node moved = nodes_[node];
        renumber(moved.below);
        nodes_[before[node]] = moved;
    }
    nodes_.resize(kept);
    for (Word& word : words_)
        renumber(word);
    log_.ForEachNote([&](LayerUndoLog::Note& note) { renumber(note.word); });
    log_.ForEachNodeCount([&](std::size_t& count) { count = before[count]; });
}
