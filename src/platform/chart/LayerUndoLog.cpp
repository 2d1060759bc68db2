#include "LayerUndoLog.h"

void LayerUndoLog::Clear(std::size_t place, std::size_t budget) {
    notes_.clear();
    head_ = 0;
    items_.clear();
    first_ = place;
    budget_ = budget;
}

void LayerUndoLog::Begin(std::size_t nodes) {
    while (!items_.empty() && (items_.size() >= MostItems || notes_.size() - head_ > budget_))
        DropOldest();
    items_.push_back({notes_.size(), nodes});
}

std::span<const LayerUndoLog::Note> LayerUndoLog::NotesFrom(std::size_t place) const {
    const std::size_t start = place == End() ? notes_.size() : items_[place - first_].note;
    return std::span(notes_).subspan(start);
}

void LayerUndoLog::DropFrom(std::size_t place) {
    if (place >= End())
        return;
    notes_.resize(items_[place - first_].note);
    items_.resize(place - first_);
}

void LayerUndoLog::DropOldest() {
    items_.pop_front();
    ++first_;
    head_ = items_.empty() ? notes_.size() : items_.front().note;
    // The dropped notes go once they are half of the vector, so that each
    // note is moved at most once on average; items that painted nothing
    // leave nothing to drop, and must not cost a pass over the kept ones.
    if (head_ == 0 || head_ < notes_.size() / 2)
        return;
    notes_.erase(notes_.begin(), notes_.begin() + static_cast<std::ptrdiff_t>(head_));
    for (ItemStart& item : items_)
        item.note -= head_;
    head_ = 0;
}
