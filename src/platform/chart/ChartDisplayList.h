#pragma once

#include "ChartItem.h"
#include "ChartItemHandle.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

// The chart's items in drawing order. A deque keeps appends cheap without the
// doubling slack of a vector, and item places never move, so handles survive.
//
// The list remembers what changed since the chart last painted it: the
// highest place edited and how far drops cut it back. Appends are not changes;
// the painter knows how many items it has seen.
class ChartDisplayList {
public:
    std::size_t Count() const { return items_.size(); }
    const ChartItem& At(std::size_t index) const { return items_[index]; }

    ChartItemHandle Append(const ChartItem& item);
    ChartItemHandle Last(); // a null handle on an empty list
    void DropLast();        // nothing on an empty list

    // The highest place edited since the last MarkPainted, if any.
    std::optional<std::size_t> LastEdited() const { return lastEdited_; }
    // The shortest length the list had since the last MarkPainted.
    std::size_t DroppedTo() const { return droppedTo_; }
    // The places of the text items from `from` on, ascending: texts are
    // smoothed, so whatever lies under them shows through their edges.
    std::span<const std::size_t> TextsFrom(std::size_t from) const;
    void MarkPainted();

private:
    friend class ChartItemHandle;
    ChartItem& Edit(std::size_t index);

    std::deque<ChartItem> items_;
    std::vector<std::size_t> texts_; // places of the text items, ascending
    std::optional<std::size_t> lastEdited_;
    std::size_t droppedTo_ = 0;
};
