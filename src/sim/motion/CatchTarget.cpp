/*
 * Places the catcher on the disc and converts points between the disc and an observer's frame;
 * SeenFrom and OnDiscUnder turn by opposite angles, so at the same omega and time each undoes the
 * other.
 */
#include "CatchTarget.h"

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
    return {};
}

Vector2 CatchTarget::SeenFrom(Vector2 onDisc, Observer observer, double omega, double time) {
    return observer == Observer::Inertial ? Turned(onDisc, omega * time) : onDisc;
}

Vector2 CatchTarget::OnDiscUnder(Vector2 seen, Observer observer, double omega, double time) {
    return observer == Observer::Inertial ? Turned(seen, -omega * time) : seen;
}
