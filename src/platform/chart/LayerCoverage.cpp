/*
 * Tracks what covers each pixel of the cached layer and takes the latest items off again. Reset
 * sizes the tables; BeginItem then comes before an item's pixels, which PaintedOver records as
 * opaque or as chained edge colours. TakeOff unwinds those records, while ShowThrough blends the
 * chains over a picture painted beneath.
 */
#include "LayerCoverage.h"

#include <span>

void LayerCoverage::Reset(const QImage& layer, std::size_t cachedFrom) {
    stride_ = layer.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const auto pixels =
        static_cast<std::size_t>(stride_) * static_cast<std::size_t>(layer.height());
    words_.assign(pixels, None);
    // One bit a run, 64 runs a word: 2000 pixels give 125 runs, and 125 >> 6 is 1, plus one for
    // the remainder.
    marks_.assign(((pixels >> RunShift) >> 6) + 1, 0);
    nodes_.clear();
    visited_.clear();
    cachedFrom_ = cachedFrom;
    log_.Clear(cachedFrom, NoteBudget());
}

void LayerCoverage::TakeOff(std::size_t place, QRgb* pixels, std::vector<std::uint32_t>& changed) {
    if (place >= log_.End())
        return;
    const std::span<const LayerUndoLog::Note> notes = log_.NotesFrom(place);
    // Newest first, so a pixel several items painted ends as it was before the oldest of them.
    for (std::size_t left = notes.size(); left > 0; --left) {
        const LayerUndoLog::Note& note = notes[left - 1];
        const qsizetype at = (note.packed >> 16) * stride_ + (note.packed & 0xFFFFu);
        pixels[at] = note.colour;
        Set(at, note.word);
        changed.push_back(note.packed);
    }
    nodes_.resize(log_.NodesBefore(place));
    log_.DropFrom(place);
}

void LayerCoverage::BeginItem(std::size_t place) {
    if (place != log_.End())
        log_.Clear(place, NoteBudget()); // items skipped: nothing before this one can go
    log_.Begin(nodes_.size());
}

void LayerCoverage::PaintedOver(qsizetype at, std::uint32_t place, QRgb source, QRgb before) {
    const Word word = words_[at];
    const bool overOpaque = word != None && (word & Glazed) == 0;
    if (qAlpha(source) == 255 || overOpaque) {
        Set(at, place + 1);
        return;
    }
    // On a pixel nothing cached covers, what was there is the backdrop.
    const QRgb ground = word == None ? before : nodes_[word & NodeMask].ground;
    // The index is taken before the push that fills it.
    Set(at, Glazed | static_cast<Word>(nodes_.size()));
    nodes_.push_back({source, word, ground});
}

void LayerCoverage::ShowThrough(QRgb* pixels) {
    for (const qsizetype at : visited_) {
        // Cleared so that the next redraw's first item here starts from the ground again.
        words_[at] &= ~Visited;
        pixels[at] = Glaze(words_[at], pixels[at]);
    }
    visited_.clear();
}

QRgb LayerCoverage::Glaze(Word word, QRgb below) {
    chain_.clear();
    for (; (word & Glazed) != 0; word = nodes_[word & NodeMask].below)
        chain_.push_back(nodes_[word & NodeMask].source);
    // Blending depends on order, so the oldest colour goes on first.
    for (std::size_t left = chain_.size(); left > 0; --left)
        below = Over(chain_[left - 1], below);
    return below;
}
