/*
 * Checks the motion as each observer sees it, and the order in which the observers are listed. The
 * velocity in the rotating frame is held against the change of place itself, so the two formulas
 * must agree.
 */
#include "RunState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RunState, TheRotatingVelocityIsHowTheRotatingPlaceChanges) {
    const MotionParameters cases[] = {
        {5, 0, 0, 2, 0.4}, {0, 0, 1, 0, 0.4}, {-3, 2, 0.5, -1.5, -1.1}};
    for (const MotionParameters& m : cases) {
        for (const double t : {0.0, 1.3, 17.0}) {
            // A central difference: its error shrinks with h squared, while a much smaller h would
            // let rounding in the places take over.
            constexpr double h = 1e-6;
            const FrameMotion at = MotionIn(m, Observer::Rotating, t);
            const Vector2 later = MotionIn(m, Observer::Rotating, t + h).place;
            const Vector2 earlier = MotionIn(m, Observer::Rotating, t - h).place;
            EXPECT_NEAR(at.velocity.x, (later.x - earlier.x) / (2 * h), 1e-6);
            EXPECT_NEAR(at.velocity.y, (later.y - earlier.y) / (2 * h), 1e-6);
            // Both frames see the point at the same distance from the origin.
            const Vector2 inertial = MotionIn(m, Observer::Inertial, t).place;
            EXPECT_NEAR(std::hypot(at.place.x, at.place.y), std::hypot(inertial.x, inertial.y),
                        1e-12 * (1 + std::hypot(inertial.x, inertial.y)));
        }
    }
}

TEST(RunState, TheObserversGroupListsOxyFirst) {
    EXPECT_EQ(ObserverAt(0), Observer::Inertial);
    EXPECT_EQ(ObserverAt(1), Observer::Rotating);
    // The two conversions must undo each other, or a choice would come back as the other observer.
    for (const Observer o : {Observer::Inertial, Observer::Rotating})
        EXPECT_EQ(ObserverAt(ItemIndexOf(o)), o);
}

} // namespace
