#pragma once

#include <algorithm>
#include <cstdint>

// The run as the views read it: the motion's values, the time it has reached,
// and how it is shown. Plain values, so that a view, a test or a benchmark
// holds a copy of the run without the window that makes it.

// The observer's frame: the inertial Oxy or O'x'y', turning at omega. The
// observer's radio group lists them in this order.
enum class Observer { Inertial = 0, Rotating = 1 };

inline Observer ObserverAt(int itemIndex) {
    return itemIndex == 1 ? Observer::Rotating : Observer::Inertial;
}
inline int ItemIndexOf(Observer observer) {
    return static_cast<int>(observer);
}

// The five values of the motion: the start point, the velocity in Oxy and
// the angular velocity of O'x'y', in units, units per second and radians
// per second.
struct MotionParameters {
    double x0 = 0.0;
    double y0 = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double omega = 0.0;

    bool operator==(const MotionParameters&) const = default;
};

struct Vector2 {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vector2&) const = default;
};

// Where the point is and how it moves, seen from one frame.
struct FrameMotion {
    Vector2 place;    // units
    Vector2 velocity; // units per second
};

// The point seen from `observer` at `time`, from the closed form of the
// motion: in Oxy at r0 + v t with velocity v; in O'x'y', which turns at
// omega about the shared origin, at r' = R(-omega t) r and with velocity
// v' = R(-omega t) v - omega z x r'. The one formula for every view of it.
FrameMotion MotionIn(const MotionParameters& motion, Observer observer, double time);

// `a` turned counter-clockwise by `angle` radians.
Vector2 Turned(Vector2 a, double angle);

// The run's time goes in steps of the timer's interval, the grid its trace
// is laid on; the instant shown may lie a quarter, a half or three quarters
// of a step beyond the last of them.
struct RunState {
    MotionParameters motion;           // as read at the last reset
    double time = 0.0;                 // the instant shown, seconds since the last reset
    std::int64_t step = 0;             // the last step at or before it
    int quarter = 0;                   // quarters of a step beyond that step
    std::int64_t furthestQuarters = 0; // the furthest instant reached since the last reset
    Observer observer = Observer::Inertial;
    bool centred = false;     // "(0,0) w środku"
    bool pointShown = false;  // "ruchomy punkt"
    double stepSeconds = 0.1; // the motion time of one step

    // The steps since the last reset up to the instant shown.
    std::int64_t StepsTaken() const { return step; }
    static constexpr int QuartersPerStep = 4;
    // The instant shown in quarters of a step.
    std::int64_t Quarters() const { return step * QuartersPerStep + quarter; }
    // The last step at or before the furthest instant reached.
    std::int64_t FurthestStep() const { return furthestQuarters / QuartersPerStep; }
    // The grain the instant shown needs, in quarters of a step: the tempo's
    // own, or finer where a change of tempo left the instant between the
    // tempo's steps, so that its time reads as the instant it is.
    int TimeGrain(int tempo) const {
        if (quarter % 2 != 0)
            return 1;
        return quarter == 0 ? tempo : std::min(tempo, QuartersPerStep / 2);
    }
    // The furthest instant reached, in seconds.
    double FurthestTime() const {
        return static_cast<double>(furthestQuarters) * stepSeconds / QuartersPerStep;
    }
};
