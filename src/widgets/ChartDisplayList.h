#pragma once

#include "ChartItem.h"
#include "ChartItemHandle.h"

#include <cstddef>
#include <deque>

// The chart's items in drawing order. A deque keeps appends cheap without the
// doubling slack of a vector, and item places never move, so handles survive.
//
// The list remembers what changed since the chart last painted it: the span of
// edited places and how far drops cut it back. Appends are not changes; the
// painter knows how many items it has seen.
class ChartDisplayList {
public:
    std::size_t Count() const { return items_.size(); }
    const ChartItem& At(std::size_t index) const { return items_[index]; }

    ChartItemHandle Append(const ChartItem& item);
    ChartItemHandle Last(); // a null handle on an empty list
    void DropLast();        // nothing on an empty list

    // The lowest place edited or dropped since the last MarkPainted, or Count()
    // when none was.
    std::size_t FirstChanged() const;
    // The highest place edited since the last MarkPainted, or none.
    bool AnyEdited() const { return editedLow_ != NoChange; }
    std::size_t LastEdited() const { return editedHigh_; }
    void MarkPainted();

private:
    friend class ChartItemHandle;
    ChartItem& Edit(std::size_t index);

    static constexpr std::size_t NoChange = static_cast<std::size_t>(-1);

    std::deque<ChartItem> items_;
    std::size_t editedLow_ = NoChange;
    std::size_t editedHigh_ = 0;
    std::size_t droppedTo_ = NoChange;
};
