/*
 * Keeps the list as the first count_ places of a deque, with dropped items left standing behind
 * them. Appends write over that tail or grow the deque, while drops and take-backs only move the
 * end. Edited places pile up in a vector that is sorted on demand, so a painter must read Edits()
 * and DroppedTo() before MarkPainted() resets both.
 */
#include "ChartDisplayList.h"

#include <algorithm>

void ChartDisplayList::Append(const ChartItem& item) {
    kept_ = 0;
    if (count_ < items_.size())
        items_[count_] = item;
    else
        items_.push_back(item);
    ++count_;
}

void ChartDisplayList::DropLast() {
    if (count_ > 0)
        DropFrom(count_ - 1);
}

void ChartDisplayList::DropFrom(std::size_t count) {
    if (count >= count_)
        return;
    // Those dropped before still follow the ones dropped now.
    kept_ += count_ - count;
    count_ = count;
    droppedTo_ = std::min(droppedTo_, count_);
}

void ChartDisplayList::TakeBack(std::size_t count) {
    count = std::min(count, kept_);
    count_ += count;
    kept_ -= count;
}

void ChartDisplayList::ReleaseDropped() {
    items_.resize(count_);
    items_.shrink_to_fit();
    kept_ = 0;
}

std::span<const std::size_t> ChartDisplayList::Edits() {
    SortEdits();
    return edits_;
}

void ChartDisplayList::MarkPainted() {
    edits_.clear();
    sortedEdits_ = 0;
    droppedTo_ = count_;
}

ChartItem& ChartDisplayList::Edit(std::size_t index) {
    if (edits_.empty() || edits_.back() != index) {
        edits_.push_back(index);
        constexpr std::size_t Slack = 64;
        // If the last sort left 100 places, the next waits for 2 * 100 + 64 = 264 entries, which
        // spreads its cost over the edits.
        if (edits_.size() >= 2 * sortedEdits_ + Slack)
            SortEdits();
    }
    return items_[index];
}

void ChartDisplayList::SortEdits() {
    if (edits_.size() == sortedEdits_)
        return; // nothing added since the last sort
    std::sort(edits_.begin(), edits_.end());
    edits_.erase(std::unique(edits_.begin(), edits_.end()), edits_.end());
    sortedEdits_ = edits_.size();
}
