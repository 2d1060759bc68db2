#pragma once

#include "ChartItem.h"

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

// The chart's items in drawing order. A deque keeps appends cheap without the
// doubling slack of a vector, and item places never move, so a place names
// its item for as long as the item is there.
//
// The list remembers what changed since the chart last painted it: the places
// edited and how far drops cut it back. Appends are not changes; the painter
// knows how many items it has seen, and so which edits fall on items it has
// not painted yet.
class ChartDisplayList {
public:
    std::size_t Count() const { return count_; }
    const ChartItem& At(std::size_t index) const { return items_[index]; }

    void Append(const ChartItem& item);
    void DropLast(); // nothing on an empty list
    // Drops the items from `count` on, however many: their room is kept
    // for the items appended next, as a vector keeps its capacity, so that
    // going back a long way and forward again costs no more than the items
    // that change.
    void DropFrom(std::size_t count);
    // How many of the items dropped stand unchanged right after the list, in
    // their order: all dropped since the last append, which writes over them.
    std::size_t Kept() const { return kept_; }
    // Puts the first `count` of those back on the list, as appending them
    // again would (no more than Kept()).
    void TakeBack(std::size_t count);
    // Gives back the room dropped items kept.
    void ReleaseDropped();
    // The item at `index` to change: the place is noted as edited.
    ChartItem& Edit(std::size_t index);

    // The places edited since the last MarkPainted, ascending and each once;
    // they may include places dropped since.
    std::span<const std::size_t> Edits();
    // The shortest length the list had since the last MarkPainted.
    std::size_t DroppedTo() const { return droppedTo_; }
    void MarkPainted();

private:
    void SortEdits();

    // The first count_ are the list; any beyond are dropped ones kept as room.
    std::deque<ChartItem> items_;
    std::size_t count_ = 0;
    std::size_t kept_ = 0; // dropped items unchanged after count_
    // Places as edited; sorted from time to time, so that a program editing
    // the same few items over and over between two paints keeps it short.
    std::vector<std::size_t> edits_;
    std::size_t sortedEdits_ = 0; // how many places the last sort left
    std::size_t droppedTo_ = 0;
};
