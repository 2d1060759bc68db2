#pragma once

#include "RunState.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One instant of the graphs over time.
struct GraphSample {
    double time = 0.0;          // s
    double distance = 0.0;      // |r|, the same in both frames, m
    double speedInertial = 0.0; // |v| in Oxy, m/s
    double speedRotating = 0.0; // |v'| in O'x'y', m/s
    bool hasAngle = false;      // false where the point is at the origin: no direction there
    double angleInertial = 0.0; // phi, degrees, unwrapped (meaningful only with hasAngle)
    double angleRotating = 0.0; // phi' = phi - omega*t*180/pi, degrees, unwrapped
    // The direction turned by more than a quarter turn since the grid time
    // before: the straight path passed through or close by the origin in
    // between, and the angle curves leave a gap there rather than draw the
    // turn as a steep line. The frame's own turn plays no part in it.
    bool turnedOver = false;
};

// The graphs' values at the run's grid times k * stepSeconds, taken once and
// kept, so that moving on costs only the new instants and going back only
// drops some. Each angle is unwrapped next to the last one before it, so a
// curve turning many times never jumps by a full turn.
class GraphSamples {
public:
    // Takes sample 0 at once: there is always an instant at or before any
    // time the run reaches. stepSeconds must be positive.
    GraphSamples(const MotionParameters& motion, double stepSeconds);
    // Samples every grid time k*stepSeconds for k = 0..step (inclusive), keeping
    // those already taken; a smaller step drops the later samples (going back in time).
    void ExtendTo(std::int64_t step);
    const std::vector<GraphSample>& Samples() const { return samples_; }
    // The instant `time` (may lie between grid times, at or after sample 0),
    // its angles unwrapped next to the last sample at or before it that has an angle.
    GraphSample At(double time) const;
    const MotionParameters& Motion() const { return motion_; }

private:
    static constexpr std::ptrdiff_t None = -1;

    // The instant `time`, its angle next to the sample at `reference`, or
    // as atan2 gives it where there is none.
    GraphSample Sampled(double time, std::ptrdiff_t reference) const;
    bool AtOrigin(double distance, double time) const;
    // Whether the direction turned by more than a quarter turn from `before` to `time`.
    bool TurnedOver(double before, double time) const;
    void Append();

    MotionParameters motion_;
    double stepSeconds_;
    // |r0| and |v|, the same at every instant.
    double startDistance_;
    double speed_;
    std::vector<GraphSample> samples_;
    // For each sample, the last one at or before it that has an angle, or
    // None: the reference for the next sample without a search back.
    std::vector<std::ptrdiff_t> lastAngled_;
};
