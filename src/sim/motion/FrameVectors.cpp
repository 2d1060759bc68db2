/*
 * Fills the vectors for one instant from the closed-form motion, keeping no state between calls.
 * The rotating version derives both fictitious forces from the place and velocity seen in that
 * frame, so those are set first.
 */
#include "FrameVectors.h"

namespace {

// z x a: a turned a quarter counter-clockwise.
Vector2 QuarterTurn(Vector2 a) {
    return {-a.y, a.x};
}

} // namespace

FrameVectors InertialFrameVectors(const MotionParameters& motion, double time) {
    const FrameMotion seen = MotionIn(motion, Observer::Inertial, time);
    FrameVectors vectors;
    vectors.place = seen.place;
    vectors.velocity = seen.velocity;
    return vectors;
}

FrameVectors RotatingFrameVectors(const MotionParameters& motion, double time) {
    const double w = motion.omega;
    const FrameMotion seen = MotionIn(motion, Observer::Rotating, time);
    FrameVectors vectors;
    vectors.place = seen.place;
    vectors.velocity = seen.velocity;
    const Vector2 across = QuarterTurn(vectors.velocity);
    // With w = 1 and velocity (1, 0), across is (0, 1) and this gives (0, -2), to the right of the
    // motion.
    vectors.coriolis = {-2 * w * across.x, -2 * w * across.y};
    vectors.centrifugal = {w * w * vectors.place.x, w * w * vectors.place.y};
    vectors.inertialSum = {vectors.coriolis.x + vectors.centrifugal.x,
                           vectors.coriolis.y + vectors.centrifugal.y};
    return vectors;
}
