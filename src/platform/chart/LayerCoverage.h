#pragma once

#include "LayerUndoLog.h"

#include <QImage>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <vector>

// For each pixel of the chart's cached layer, a word that tells what of it
// the layer holds; ChartPainter's layerings read and write it:
//   None              nothing: the backdrop (the plotting area's colour and
//                     what lies under every item), or whatever the items
//                     below the layer paint there;
//   1 .. Topmost - 1  one more than the place of the last cached item painted
//                     there, over something opaque cached, so that nothing
//                     below the layer shows through;
//   Topmost           the border or the crosshair, over every item;
//   Glazed | node     only smoothed edges of cached texts, through which the
//                     items below the layer show: `node` starts the chain of
//                     their colours, the last painted first, each with the
//                     backdrop's colour beneath them all.
// Keeping those colours rather than only their blend lets a redraw lay the
// edges again over whatever the items below the layer painted there, exactly
// as a paint from scratch blends them, and so texts can be cached like any
// other item.
//
// The nodes are kept in the order they were painted, so taking the latest
// items off drops theirs. A pixel gains no more of them once something opaque
// covers it, so they number at most the smoothed text pixels painted on
// pixels still uncovered.
//
// It also notes what painting the latest items overwrote, so that an edit of
// one of them takes them off the layer again at the cost of their pixels.
class LayerCoverage {
public:
    using Word = std::uint32_t;
    static constexpr Word None = 0;
    static constexpr Word Topmost = 0x7FFFFFFFu;
    // Item places beyond it share it; lists that long do not fit in memory.
    static constexpr std::uint32_t HighestPlace = Topmost - 2;

    // A premultiplied colour over an opaque one, as texts are painted.
    static QRgb Over(QRgb source, QRgb below) {
        const int keep = 255 - qAlpha(source);
        const auto mix = [keep](int s, int d) { return s + (d * keep + 127) / 255; };
        return qRgb(mix(qRed(source), qRed(below)), mix(qGreen(source), qGreen(below)),
                    mix(qBlue(source), qBlue(below)));
    }

    // Nothing cached on a layer the size of `layer`; the cached items will
    // begin at `cachedFrom`.
    void Reset(const QImage& layer, std::size_t cachedFrom);
    // The first cached item that can be taken off again.
    std::size_t UndoableFrom() const { return log_.From(); }
    // Takes the cached items from `place` (at least UndoableFrom) off the
    // layer's `pixels`, noting each pixel put back in `changed`.
    void TakeOff(std::size_t place, QRgb* pixels, std::vector<std::uint32_t>& changed);
    // Before the item at `place` is painted on the layer.
    void BeginItem(std::size_t place);

    // Cached items painted onto the layer.
    bool AdmitsOver(qsizetype at) const { return !Marked(at) || words_[at] != Topmost; }
    // Before the item at `place` paints the pixel at `at`, which shows `colour`.
    void NoteOver(std::uint32_t packed, qsizetype at, QRgb colour, std::uint32_t place) {
        // An item painting a pixel twice needs it put back only once.
        if (words_[at] != place + 1)
            log_.Add(packed, colour, words_[at]);
    }
    // After it painted `source` there (premultiplied; opaque for a plain
    // pixel) over `before`.
    void PaintedOver(qsizetype at, std::uint32_t place, QRgb source, QRgb before);
    void PaintedTop(qsizetype at) { Set(at, Topmost); }

    // Items painted onto the picture below every cached item (places before
    // the first cached one) or above all of them.
    bool AdmitsUnder(qsizetype at, std::uint32_t place) const {
        if (!Marked(at))
            return true;
        const Word word = words_[at];
        return (word & Glazed) != 0 || word <= place;
    }
    // What the item at `place` paints over where the picture shows `shown`:
    // the backdrop's colour there if it is the first below the layer to
    // paint under cached texts' edges, since those are laid again.
    QRgb BelowUnder(qsizetype at, std::uint32_t place, QRgb shown) const {
        return Marked(at) && FirstUnderGlaze(words_[at], place)
                   ? nodes_[words_[at] & NodeMask].ground
                   : shown;
    }
    void PaintedUnder(qsizetype at, std::uint32_t place) {
        if (Marked(at) && FirstUnderGlaze(words_[at], place)) {
            words_[at] |= Visited;
            visited_.push_back(at);
        }
    }
    // Lays the cached texts' edges again on the picture's `pixels` wherever
    // items below the layer painted under them.
    void ShowThrough(QRgb* pixels);

private:
    static constexpr Word Glazed = 0x80000000u;
    static constexpr Word Visited = 0x40000000u; // painted under this redraw
    // At twelve bytes a node, memory runs out long before the nodes do.
    static constexpr Word NodeMask = Visited - 1;
    struct Node {
        QRgb source; // premultiplied
        Word below;  // None or the next node
        QRgb ground; // the backdrop under the whole chain
    };

    // Most of the layer holds nothing, and the items below it paint there
    // every redraw: one bit for each run of words, set once any of them may
    // hold something, spares them a look at words they would find empty.
    static constexpr int RunShift = 4;
    bool Marked(qsizetype at) const {
        const auto run = static_cast<std::size_t>(at) >> RunShift;
        return (marks_[run >> 6] >> (run & 63) & 1u) != 0;
    }
    void Set(qsizetype at, Word word) {
        words_[at] = word;
        const auto run = static_cast<std::size_t>(at) >> RunShift;
        marks_[run >> 6] |= std::uint64_t{1} << (run & 63);
    }

    bool FirstUnderGlaze(Word word, std::uint32_t place) const {
        return (word & (Glazed | Visited)) == Glazed && place < cachedFrom_;
    }
    QRgb Glaze(Word word, QRgb below);
    // A quarter of the layer's pixels: plenty for the newest items, which
    // are the ones edited alone, and little beside the layer itself.
    std::size_t NoteBudget() const { return words_.size() / 4; }

    std::vector<Word> words_;
    std::vector<std::uint64_t> marks_;
    std::vector<Node> nodes_;
    std::vector<qsizetype> visited_;
    std::vector<QRgb> chain_; // a glaze's colours, the last painted first
    LayerUndoLog log_;
    qsizetype stride_ = 0;
    std::size_t cachedFrom_ = 0;
};
