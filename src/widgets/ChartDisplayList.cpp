/*
 * Stores the chart's items and tracks which places were edited or dropped since the last painting.
 * Edit widens the edited span, DropLast trims it and lowers droppedTo_, and MarkPainted clears
 * both.
 */
#include "ChartDisplayList.h"

#include <algorithm>

ChartItemHandle ChartDisplayList::Append(const ChartItem& item) {
    items_.push_back(item);
    return ChartItemHandle(this, items_.size() - 1);
}

ChartItemHandle ChartDisplayList::Last() {
    if (items_.empty())
        return {};
    return ChartItemHandle(this, items_.size() - 1);
}

void ChartDisplayList::DropLast() {
    if (items_.empty())
        return;
    items_.pop_back();
    // The mark stays low even if items are appended afterwards: dropping from 5 to 4 and appending
    // one leaves the count at 5, but place 4 holds a different item.
    droppedTo_ = std::min(droppedTo_, items_.size());
    // The edited span must not reach past the end. On an empty list the subtraction wraps round,
    // which is why emptiness is tested before the span is compared.
    if (editedLow_ != NoChange && editedHigh_ >= items_.size()) {
        editedHigh_ = items_.size() - 1;
        if (items_.empty() || editedLow_ > editedHigh_)
            editedLow_ = NoChange;
    }
}

std::size_t ChartDisplayList::FirstChanged() const {
    // NoChange is the largest size_t, so an unset mark never wins and the count remains.
    return std::min({editedLow_, droppedTo_, items_.size()});
}

void ChartDisplayList::MarkPainted() {
    editedLow_ = NoChange;
    editedHigh_ = 0;
    droppedTo_ = NoChange;
}

ChartItem& ChartDisplayList::Edit(std::size_t index) {
    if (editedLow_ == NoChange) {
        editedLow_ = editedHigh_ = index;
    } else {
        editedLow_ = std::min(editedLow_, index);
        editedHigh_ = std::max(editedHigh_, index);
    }
    return items_[index];
}
