/*
 * Works out the point's place and velocity directly from the time, so no error builds up from step
 * to step.
 */
#include "RunState.h"

#include <cmath>

namespace {

// z x a: a turned a quarter counter-clockwise.
Vector2 QuarterTurn(Vector2 a) {
    return {-a.y, a.x};
}

} // namespace

FrameMotion MotionIn(const MotionParameters& motion, Observer observer, double time) {
    const Vector2 place{motion.x0 + motion.vx * time, motion.y0 + motion.vy * time};
    const Vector2 velocity{motion.vx, motion.vy};
    if (observer == Observer::Inertial)
        return {place, velocity};
    const double w = motion.omega;
    const double angle = -w * time;
    FrameMotion seen;
    seen.place = Turned(place, angle);
    const Vector2 turnedV = Turned(velocity, angle);
    // Needs the place already turned into the rotating frame. At time 0, a point resting in Oxy at
    // (5, 0) with omega 0.4 gives spin (0, 5) and velocity (0, -2).
    const Vector2 spin = QuarterTurn(seen.place);
    seen.velocity = {turnedV.x - w * spin.x, turnedV.y - w * spin.y};
    return seen;
}

Vector2 Turned(Vector2 a, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * a.x - s * a.y, s * a.x + c * a.y};
}
