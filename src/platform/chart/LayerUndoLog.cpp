#include "LayerUndoLog.h"

#include <algorithm>

void LayerUndoLog::Clear(std::size_t place, std::size_t budget) {
    notes_.clear();
    head_ = 0;
    runs_.clear();
    first_ = place;
    end_ = place;
    budget_ = budget;
}

void LayerUndoLog::Begin(std::size_t nodes) {
    // An item after one that painted nothing joins its run.
    if (!runs_.empty() && runs_.back().note == notes_.size() && runs_.back().nodes == nodes) {
        ++end_;
        return;
    }
    while (!runs_.empty() && (runs_.size() >= MostItems || notes_.size() - head_ > budget_))
        DropOldest();
    runs_.push_back({end_, notes_.size(), nodes});
    ++end_;
}

std::deque<LayerUndoLog::Run>::const_iterator LayerUndoLog::RunOf(std::size_t place) const {
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), place,
                         [](std::size_t p, const Run& run) { return p < run.place; });
    return after - 1;
}

std::span<const LayerUndoLog::Note> LayerUndoLog::NotesFrom(std::size_t place) const {
    const std::size_t start = place == End() ? notes_.size() : RunOf(place)->note;
    return std::span(notes_).subspan(start);
}

void LayerUndoLog::DropFrom(std::size_t place) {
    if (place >= End())
        return;
    auto run = RunOf(place);
    notes_.resize(run->note);
    // The run's items before `place` painted nothing: they stay in it.
    if (run->place < place)
        ++run;
    runs_.erase(run, runs_.cend());
    end_ = place;
}

void LayerUndoLog::DropOldest() {
    runs_.pop_front();
    first_ = runs_.empty() ? end_ : runs_.front().place;
    head_ = runs_.empty() ? notes_.size() : runs_.front().note;
    // The dropped notes go once they are half of the vector, so that each
    // note is moved at most once on average; items that painted nothing
    // leave nothing to drop, and must not cost a pass over the kept ones.
    if (head_ == 0 || head_ < notes_.size() / 2)
        return;
    notes_.erase(notes_.begin(), notes_.begin() + static_cast<std::ptrdiff_t>(head_));
    for (Run& run : runs_)
        run.note -= head_;
    head_ = 0;
}
