#include "ChartDisplayList.h"

#include <algorithm>

void ChartDisplayList::Append(const ChartItem& item) {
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
    count_ = std::min(count_, count);
    droppedTo_ = std::min(droppedTo_, count_);
}

void ChartDisplayList::ReleaseDropped() {
    items_.resize(count_);
    items_.shrink_to_fit();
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
