#pragma once

#include "RunState.h"

// The vectors drawn on the moving point, per unit mass, in the observer's
// frame at time t. Worked out from the closed form of the motion in double
// precision, never from drawn positions, so they hold however long the run.
//
// Seen from O'x'y', which turns at omega about the shared origin, the point
// is at r' = R(-omega t)(r0 + v t) and moves with v' = R(-omega t) v - omega
// z x r'. No real force acts on it, so its acceleration there is the sum of
// the two fictitious ones: Coriolis -2 omega z x v' and centrifugal omega^2 r'.

struct FrameVectors {
    Vector2 place;       // where the point is
    Vector2 velocity;    // units per second
    Vector2 coriolis;    // units per second squared
    Vector2 centrifugal; // units per second squared
    Vector2 inertialSum; // Coriolis plus centrifugal
};

// In Oxy: the place r0 + v t and the velocity v; no fictitious forces act.
FrameVectors InertialFrameVectors(const MotionParameters& motion, double time);
// In O'x'y': the turned place and velocity and the forces that bend the path.
FrameVectors RotatingFrameVectors(const MotionParameters& motion, double time);
