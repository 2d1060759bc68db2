#include "ChartDisplayList.h"

#include <algorithm>

ChartItemHandle ChartDisplayList::Append(const ChartItem& item) {
    items_.push_back(item);
    if (item.Kind == ItemKind::Text)
        texts_.push_back(items_.size() - 1);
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
    if (!texts_.empty() && texts_.back() == items_.size())
        texts_.pop_back();
    droppedTo_ = std::min(droppedTo_, items_.size());
    if (lastEdited_ && *lastEdited_ >= items_.size())
        lastEdited_ = items_.empty() ? std::nullopt : std::optional(items_.size() - 1);
}

std::span<const std::size_t> ChartDisplayList::TextsFrom(std::size_t from) const {
    const auto first = std::lower_bound(texts_.begin(), texts_.end(), from);
    return {first, texts_.end()};
}

void ChartDisplayList::MarkPainted() {
    lastEdited_.reset();
    droppedTo_ = items_.size();
}

ChartItem& ChartDisplayList::Edit(std::size_t index) {
    lastEdited_ = std::max(lastEdited_.value_or(0), index);
    return items_[index];
}
