#pragma once

#include "RunState.h"

#include <optional>

// A game of catch on the turning disc: a ball thrown from the start point
// with the run's velocity, and a catcher standing on the disc at `catcher`
// in O'x'y', carried round at omega. The ball is at r0 + v·t, the catcher at
// R(ω·t)·c′; the program finds how close they come.
class ClosestApproach {
public:
    // The run is looked at for this long, or until the ball leaves the
    // square of this half-width.
    static constexpr double Horizon = 60.0;
    static constexpr double Reach = 1000.0;

    struct Result {
        double time = 0.0;     // the instant of closest approach
        double distance = 0.0; // from the ball to the catcher then
        Vector2 ball;          // both in Oxy then
        Vector2 catcher;
        bool hit = false; // within the hit radius
    };

    // The closest approach from the throw on, to a billionth: the minima of
    // the distance bracketed on a grid of at least 32 steps a turn of the
    // disc, on which the gap moves no more than the hit radius a step (up to
    // two million steps over the run), the close ones refined. A catch is the ball's first pass
    // within the hit radius; a miss is by the closest it came over the whole run, the first of
    // equally close passes. A ball that starts within the hit radius must leave it before it can be
    // caught, and is closest on its way back; one that never turns back misses by the instant it
    // left. None when it never leaves, or when the values or the distance are
    // no numbers.
    static std::optional<Result> Find(const MotionParameters& motion, Vector2 catcher,
                                      double radius);
    // Where the run ends for the game: 60 s, or when the ball leaves ±1000.
    static double End(const MotionParameters& motion);
};
