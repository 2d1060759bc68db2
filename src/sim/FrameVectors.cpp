/*
 * Computes the moving point's place and velocity in either frame, and for the rotating one the
 * fictitious forces too. No mass enters, so the forces are per unit of mass.
 */
#include "FrameVectors.h"

#include <cmath>

namespace {

// z x a: a turned a quarter counter-clockwise.
Vector2 QuarterTurn(Vector2 a) {
    return {-a.y, a.x};
}

Vector2 Turned(Vector2 a, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {c * a.x - s * a.y, s * a.x + c * a.y};
}

Vector2 InertialPlace(const MotionParameters& m, double time) {
    return {m.x0 + m.vx * time, m.y0 + m.vy * time};
}

} // namespace

// Sets place and velocity only; the force members keep the values FrameVectors starts with.
FrameVectors InertialFrameVectors(const MotionParameters& motion, double time) {
    FrameVectors vectors;
    vectors.place = InertialPlace(motion, time);
    vectors.velocity = {motion.vx, motion.vy};
    return vectors;
}

// The steps build on each other: the turned place gives the frame's own motion, taking that off
// gives the velocity seen in the frame, and the Coriolis term needs this velocity, not the
// inertial one. With omega 1, place (2, 0) and velocity (0, 1) at time 0, the seen velocity is (0,
// -1), Coriolis (-2, 0), centrifugal (2, 0) and their sum zero.
FrameVectors RotatingFrameVectors(const MotionParameters& motion, double time) {
    const double w = motion.omega;
    const double angle = -w * time;
    FrameVectors vectors;
    vectors.place = Turned(InertialPlace(motion, time), angle);
    const Vector2 turnedV = Turned({motion.vx, motion.vy}, angle);
    const Vector2 spin = QuarterTurn(vectors.place);
    vectors.velocity = {turnedV.x - w * spin.x, turnedV.y - w * spin.y};
    const Vector2 across = QuarterTurn(vectors.velocity);
    vectors.coriolis = {-2 * w * across.x, -2 * w * across.y};
    vectors.centrifugal = {w * w * vectors.place.x, w * w * vectors.place.y};
    vectors.inertialSum = {vectors.coriolis.x + vectors.centrifugal.x,
                           vectors.coriolis.y + vectors.centrifugal.y};
    return vectors;
}
