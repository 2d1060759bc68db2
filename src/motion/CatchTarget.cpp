/*
 * Fixes a target point in the disc's own coordinates, turns it by omega times time for the
 * inertial observer and back again, and traces a circle as a closed list of points.
 */
#include "CatchTarget.h"

#include <cmath>
#include <numbers>

namespace {

Vector2 Turned(Vector2 p, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

} // namespace

Vector2 CatchTarget::OnDisc(const MotionParameters& motion) const {
    // At time 0 the two frames coincide: the start point is where it is.
    switch (place) {
    case Place::Start:
        return {motion.x0, motion.y0};
    case Place::Opposite:
        return {-motion.x0, -motion.y0};
    case Place::Picked:
        return picked;
    case Place::None:
        break;
    }
    // With no place chosen the result is the origin, which a picked point may equal too, so only
    // `place` tells them apart.
    return {};
}

Vector2 CatchTarget::SeenFrom(Vector2 onDisc, Observer observer, double omega, double time) {
    return observer == Observer::Inertial ? Turned(onDisc, omega * time) : onDisc;
}

Vector2 CatchTarget::OnDiscUnder(Vector2 seen, Observer observer, double omega, double time) {
    // Undoes SeenFrom: with omega * time at a quarter turn, (0, 1) seen comes back as (1, 0) on
    // the disc, up to rounding.
    return observer == Observer::Inertial ? Turned(seen, -omega * time) : seen;
}

std::vector<Vector2> CatchTarget::Ring(Vector2 centre, double radius, int segments) {
    std::vector<Vector2> ring;
    ring.reserve(static_cast<std::size_t>(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        // The remainder brings the last k back to angle 0, so the ring closes on exactly its first
        // point, where the sine of a rounded full turn would miss it slightly; `segments` must not
        // be 0.
        const double angle = 2 * std::numbers::pi * (k % segments) / segments;
        ring.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return ring;
}
