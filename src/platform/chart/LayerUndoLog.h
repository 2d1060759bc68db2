#pragma once

#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

// What painting the latest items onto the chart's cached layer overwrote,
// pixel by pixel: the colour and the coverage word each pixel had before. An
// edit of one of those items takes them off again, newest first, at the cost
// of their own pixels, and only they are painted again instead of the whole
// layer. Only the latest items are noted, within a budget of pixels: an edit
// of an older item is rarer, and the notes must not grow with the list.
class LayerUndoLog {
public:
    // Notes are kept for this many of the latest items that painted
    // something at most: a program may take back its latest items one by
    // one, or hundreds at once, and each costs their own pixels only. Items
    // that painted nothing, such as a trace gone off the plotting area, cost
    // nothing here, so taking back even thousands of them is a matter of the
    // few that showed.
    static constexpr std::size_t MostItems = 2048;

    struct Note {
        std::uint32_t packed; // the pixel, as PictureChanges packs it
        QRgb colour;
        std::uint32_t word;
    };

    // Forgets every note; the next item to begin is the one at `place`. Notes
    // are kept for the last few items and about `budget` pixels, but always
    // for the last item.
    void Clear(std::size_t place, std::size_t budget);
    // The first item whose painting can be taken off; End() when none can.
    std::size_t From() const { return first_; }
    // The item after the last one noted.
    std::size_t End() const { return end_; }
    // Starts the notes of item End(), painted when `nodes` glaze nodes exist.
    void Begin(std::size_t nodes);
    void Add(std::uint32_t packed, QRgb colour, std::uint32_t word) {
        notes_.push_back({packed, colour, word});
    }
    // The notes of the items from `place` on, which lies in [From(), End()].
    std::span<const Note> NotesFrom(std::size_t place) const;
    // How many glaze nodes existed when item `place` began.
    std::size_t NodesBefore(std::size_t place) const { return RunOf(place)->nodes; }
    // Forgets the items from `place` on.
    void DropFrom(std::size_t place);

private:
    // Items that begin at the same note with the same nodes: all but the
    // last of them painted nothing. One entry stands for them all.
    struct Run {
        std::size_t place; // the first of the items
        std::size_t note;
        std::size_t nodes;
    };
    // The run holding item `place`, in [From(), End()).
    std::deque<Run>::const_iterator RunOf(std::size_t place) const;
    void DropOldest();

    std::vector<Note> notes_;
    std::size_t head_ = 0; // the notes before it belong to items no longer kept
    std::deque<Run> runs_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
    std::size_t budget_ = 0;
};
