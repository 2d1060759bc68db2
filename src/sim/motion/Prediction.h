#pragma once

#include "RunState.h"

#include <cstddef>
#include <span>
#include <vector>

// A class's prediction of a path, drawn by hand over a covered chart: strokes
// of points in the chart's data coordinates, so that a stroke stays where it
// was drawn whatever size, zoom or screen the chart is shown at.
class Prediction {
public:
    using Stroke = std::vector<Vector2>;

    // More strokes than any class draws by hand; beyond it a stroke is refused.
    static constexpr std::size_t MaxStrokes = 1000;
    // Points a stroke keeps at most: a hand's drag at the pointer's rate for
    // minutes. A longer drag keeps its start.
    static constexpr std::size_t MaxPoints = 20000;

    // Adds a stroke, smoothed; false, adding nothing, when there are
    // MaxStrokes already or the stroke has no point.
    bool Add(std::span<const Vector2> drawn);
    // Takes the last stroke away; false when there is none.
    bool RemoveLast();
    void Clear() { strokes_.clear(); }

    std::span<const Stroke> Strokes() const { return strokes_; }
    bool Empty() const { return strokes_.empty(); }

    // The drawn points with a hand's tremor taken out: each inner point the
    // mean of itself and its two neighbours, the ends kept where they were.
    static Stroke Smoothed(std::span<const Vector2> drawn);

private:
    std::vector<Stroke> strokes_;
};
