#pragma once

#include "RunState.h"

#include <array>

// The catcher in a game of catch on the turning disc: a point fixed in
// O'x'y', and how near the ball must pass it to be caught.
struct CatchTarget {
    enum class Place {
        None,     // no game: nothing is drawn or said
        Start,    // the start point carried by the disc: a throw to yourself
        Opposite, // the point opposite the start point, through the origin
        Picked,   // a point picked on a chart
    };
    static constexpr std::array<double, 3> Radii{0.25, 0.5, 1.0};

    Place place = Place::None;
    Vector2 picked;      // in O'x'y', for a picked target; (0, 0) for the others
    double radius = 0.5; // the hit radius

    bool Chosen() const { return place != Place::None; }
    // Where the catcher stands in O'x'y' for a throw from `motion`'s start point.
    Vector2 OnDisc(const MotionParameters& motion) const;
    // Where a catcher at `onDisc` in O'x'y' is seen from `observer` at
    // `time`: carried round at omega in Oxy, still in O'x'y'.
    static Vector2 SeenFrom(Vector2 onDisc, Observer observer, double omega, double time);
    // The point of O'x'y' under `seen`, a place in `observer`'s frame at `time`.
    static Vector2 OnDiscUnder(Vector2 seen, Observer observer, double omega, double time);

    bool operator==(const CatchTarget&) const = default;
};
