#include "ChartDisplayList.h"

#include <algorithm>

void ChartDisplayList::Append(const ChartItem& item) {
    items_.push_back(item);
}

void ChartDisplayList::DropLast() {
    if (items_.empty())
        return;
    items_.pop_back();
    droppedTo_ = std::min(droppedTo_, items_.size());
}

std::span<const std::size_t> ChartDisplayList::Edits() {
    SortEdits();
    return edits_;
}

void ChartDisplayList::MarkPainted() {
    edits_.clear();
    sortedEdits_ = 0;
    droppedTo_ = items_.size();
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
