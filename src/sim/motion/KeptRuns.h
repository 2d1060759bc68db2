#pragma once

#include "RunState.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// Earlier runs kept to compare the present one with: a run is its motion and
// how far it went, not its picture, so that its path can be drawn again in
// either frame, at any range.
class KeptRuns {
public:
    struct Run {
        MotionParameters motion;
        double seconds = 0.0; // how far it went
        // Which of Most shades the run is drawn in: its own while it is
        // kept, so that the colour a class names it by stays when the
        // oldest goes.
        std::size_t shade = 0;
    };
    static constexpr std::size_t Most = 5;

    // Keeps a run, the oldest going when Most are kept already, in the
    // first shade no other run kept is in. A run that went nowhere leaves
    // nothing to compare with and is not kept.
    void Keep(const Run& run);
    void Clear() { runs_.clear(); }
    std::span<const Run> Runs() const { return runs_; }

    // The path a run took as `observer` sees it, from its start to where it
    // went: in Oxy a straight segment; in O'x'y' a point every `stepSeconds`
    // of the run, the last where it ended.
    static std::vector<Vector2> Path(const Run& run, Observer observer, double stepSeconds);
    // What sets a run apart from the present motion, as the legend names it:
    // "ω = 0,2", "Vx = 1, Vy = 0"; the same motion as "bez zmian".
    static QString Difference(const MotionParameters& kept, const MotionParameters& present);

private:
    std::vector<Run> runs_;
};
