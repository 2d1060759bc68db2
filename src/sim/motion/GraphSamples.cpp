#include "GraphSamples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

double Length(Vector2 a) {
    return std::hypot(a.x, a.y);
}

// In (-180, 180]: a y of -0 would make atan2 give -180, so it becomes +0.
double Direction(Vector2 a) {
    return std::atan2(a.y + 0.0, a.x) * DegreesPerRadian;
}

} // namespace

GraphSamples::GraphSamples(const MotionParameters& motion, double stepSeconds)
    : motion_(motion), stepSeconds_(stepSeconds), startDistance_(std::hypot(motion.x0, motion.y0)),
      speed_(std::hypot(motion.vx, motion.vy)) {
    Append();
}

void GraphSamples::ExtendTo(std::int64_t step) {
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(step, 0)) + 1;
    if (count <= samples_.size()) {
        samples_.resize(count);
        lastAngled_.resize(count);
        return;
    }
    // Room for all at once when many come, as when a window opens late;
    // never just enough for one more, which a step at a time would copy
    // the whole vector for.
    if (count > 2 * samples_.capacity()) {
        samples_.reserve(count);
        lastAngled_.reserve(count);
    }
    while (samples_.size() < count)
        Append();
}

GraphSample GraphSamples::At(double time) const {
    const auto after =
        std::upper_bound(samples_.begin(), samples_.end(), time,
                         [](double t, const GraphSample& sample) { return t < sample.time; });
    const std::ptrdiff_t before = after - samples_.begin() - 1;
    return Sampled(time, before < 0 ? None : lastAngled_[static_cast<std::size_t>(before)]);
}

void GraphSamples::Append() {
    const std::size_t k = samples_.size();
    const std::ptrdiff_t reference = lastAngled_.empty() ? None : lastAngled_.back();
    const double time = static_cast<double>(k) * stepSeconds_;
    samples_.push_back(Sampled(time, reference));
    if (k > 0 && samples_.back().hasAngle)
        samples_.back().turnedOver = TurnedOver(static_cast<double>(k - 1) * stepSeconds_, time);
    lastAngled_.push_back(samples_.back().hasAngle ? static_cast<std::ptrdiff_t>(k) : reference);
}

GraphSample GraphSamples::Sampled(double time, std::ptrdiff_t reference) const {
    const FrameMotion inertial = MotionIn(motion_, Observer::Inertial, time);
    GraphSample sample;
    sample.time = time;
    sample.distance = Length(inertial.place);
    // In Oxy the velocity is v itself, whose length is worked out once. In
    // O'x'y' it is v - omega z x r turned back by omega t, and turning keeps
    // a length: no angle need be worked out for it.
    sample.speedInertial = speed_;
    const double w = motion_.omega;
    sample.speedRotating =
        Length({motion_.vx + w * inertial.place.y, motion_.vy - w * inertial.place.x});
    if (AtOrigin(sample.distance, time))
        return sample;
    sample.hasAngle = true;
    sample.angleInertial = Direction(inertial.place);
    if (reference != None) {
        const double previous = samples_[static_cast<std::size_t>(reference)].angleInertial;
        // Within half a turn the remainder is the difference itself, exactly.
        const double turn = sample.angleInertial - previous;
        sample.angleInertial =
            previous + (std::fabs(turn) <= 180.0 ? turn : std::remainder(turn, 360.0));
    }
    sample.angleRotating = sample.angleInertial - motion_.omega * time * DegreesPerRadian;
    return sample;
}

// The angle between the places at the two instants is more than a right
// angle exactly where their dot product is negative: no angle need be
// worked out, and none unwrapped.
bool GraphSamples::TurnedOver(double before, double time) const {
    const Vector2 a = MotionIn(motion_, Observer::Inertial, before).place;
    const Vector2 b = MotionIn(motion_, Observer::Inertial, time).place;
    return a.x * b.x + a.y * b.y < 0.0;
}

// Relative to the lengths that meet there: a crossing of the origin leaves
// rounding of their size, not an exact 0.
bool GraphSamples::AtOrigin(double distance, double time) const {
    const double scale = 1.0 + startDistance_ + speed_ * std::abs(time);
    return distance <= 1e-12 * scale;
}
