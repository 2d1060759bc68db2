#pragma once

#include "RunState.h"

#include <cstdint>
#include <vector>

// The path as the other observer records it: ink left on the turning disc
// for a view from Oxy, ink left on the floor for a view from O'x'y'. Each
// point stays where it was recorded in the recording frame, so that seen
// from the view's frame the whole ink turns with that frame's axes: at time
// t the point recorded at t_k lies at R(a(t)) p_k, with a(t) = omega t seen
// from Oxy and -omega t seen from O'x'y'.
//
// Only what a screen can show is kept: a point where the ink has gone at
// least `spacing` from the last one kept, which keeps the drawn ink within
// that spacing of the exact one, and no point beyond `reach` of the origin,
// where turning never brings it into view.
class InkTrace {
public:
    struct Line {
        Vector2 from;
        Vector2 to;
    };

    // The ink of a run seen from `view`, none recorded yet.
    void Reset(const MotionParameters& motion, Observer view, double stepSeconds, double spacing,
               double reach);
    // The ink recorded up to step `step`, and on to the run's instant
    // `time` at or after it: more when the run went on, less when it went
    // back.
    void Follow(std::int64_t step, double time);
    // The ink seen from the view's frame at `time`.
    std::vector<Line> SeenAt(double time) const;
    // The points kept to draw it.
    std::size_t KeptPoints() const { return kept_.size(); }

    // Where the ink point recorded at `time` lies in the recording frame.
    static Vector2 Recorded(const MotionParameters& motion, Observer view, double time);
    // How far the recording frame has turned at `time`, seen from the view.
    static double Angle(const MotionParameters& motion, Observer view, double time);

private:
    struct Kept {
        std::int64_t step;
        Vector2 place;
        bool joined; // drawn joined to the point kept before
    };
    void Record(std::int64_t step);
    void Keep(std::int64_t step, Vector2 place, bool joined);

    MotionParameters motion_;
    Observer view_ = Observer::Inertial;
    double stepSeconds_ = 0.1;
    double spacing_ = 0.0;
    double reach_ = 0.0;
    std::vector<Kept> kept_;
    std::int64_t recorded_ = -1; // the last step recorded
    // A point beyond reach not kept, kept after all when the ink comes back.
    bool skipped_ = false;
    Kept lastSkipped_{};
    bool gap_ = false; // the last steps were no numbers
    Vector2 end_{};    // the point at the instant itself
};
