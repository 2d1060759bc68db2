/*
 * Stores hand-drawn strokes in drawing order, each cut to length and then smoothed once on entry.
 */
#include "Prediction.h"

#include <algorithm>

bool Prediction::Add(std::span<const Vector2> drawn) {
    if (drawn.empty() || strokes_.size() >= MaxStrokes)
        return false;
    strokes_.push_back(Smoothed(drawn.first(std::min(drawn.size(), MaxPoints))));
    return true;
}

bool Prediction::RemoveLast() {
    if (strokes_.empty())
        return false;
    strokes_.pop_back();
    return true;
}

Prediction::Stroke Prediction::Smoothed(std::span<const Vector2> drawn) {
    Stroke smooth(drawn.begin(), drawn.end());
    for (std::size_t i = 1; i + 1 < drawn.size(); ++i) {
        // Reads `drawn`, not `smooth`, so no mean feeds the next one: x values 0, 3, 0 give a
        // middle of 1.
        smooth[i] = {(drawn[i - 1].x + drawn[i].x + drawn[i + 1].x) / 3,
                     (drawn[i - 1].y + drawn[i].y + drawn[i + 1].y) / 3};
    }
    return smooth;
}
