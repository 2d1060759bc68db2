#include "FrameVectors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The path seen from O'x'y', worked out here on its own: the inertial place
// turned back by the angle the frame has turned.
struct Place {
    long double x, y;
};
Place SeenFromRotating(const MotionParameters& m, long double t) {
    const long double x = m.x0 + m.vx * t;
    const long double y = m.y0 + m.vy * t;
    const long double a = -m.omega * t;
    return {std::cos(a) * x - std::sin(a) * y, std::sin(a) * x + std::cos(a) * y};
}

long double Length(long double x, long double y) {
    return std::hypot(x, y);
}

struct Case {
    const char* name;
    MotionParameters motion;
    double time;
};

class RotatingFrame : public ::testing::TestWithParam<Case> {};

TEST_P(RotatingFrame, VectorsAgreeWithThePathAndWithEachOther) {
    const auto [name, m, t] = GetParam();
    const FrameVectors f = RotatingFrameVectors(m, t);
    const Place here = SeenFromRotating(m, t);
    const long double scale = 1 + Length(here.x, here.y);
    EXPECT_NEAR(f.place.x, here.x, 1e-12 * scale);
    EXPECT_NEAR(f.place.y, here.y, 1e-12 * scale);

    // Central differences of the path: a step small beside the turn and the
    // motion, large beside the rounding of the places.
    const long double h = 1e-4L / (1 + std::fabs(m.omega));
    const Place before = SeenFromRotating(m, t - h);
    const Place after = SeenFromRotating(m, t + h);
    const long double vx = (after.x - before.x) / (2 * h);
    const long double vy = (after.y - before.y) / (2 * h);
    const long double ax = (after.x - 2 * here.x + before.x) / (h * h);
    const long double ay = (after.y - 2 * here.y + before.y) / (h * h);
    const long double speed = 1 + Length(vx, vy);
    EXPECT_NEAR(f.velocity.x, vx, 1e-6 * speed);
    EXPECT_NEAR(f.velocity.y, vy, 1e-6 * speed);
    // No real force acts: the fictitious ones add up to the path's bending.
    const long double bending = 1 + Length(ax, ay);
    EXPECT_NEAR(f.inertialSum.x, ax, 1e-6 * bending);
    EXPECT_NEAR(f.inertialSum.y, ay, 1e-6 * bending);
    EXPECT_DOUBLE_EQ(f.inertialSum.x, f.coriolis.x + f.centrifugal.x);
    EXPECT_DOUBLE_EQ(f.inertialSum.y, f.coriolis.y + f.centrifugal.y);

    // Coriolis acts across the motion, twice omega times the speed.
    const long double across = f.coriolis.x * f.velocity.x + f.coriolis.y * f.velocity.y;
    EXPECT_NEAR(across, 0.0, 1e-9 * (1 + Length(f.coriolis.x, f.coriolis.y)) * speed);
    EXPECT_NEAR(Length(f.coriolis.x, f.coriolis.y),
                2 * std::fabs(m.omega) * Length(f.velocity.x, f.velocity.y), 1e-9 * speed);
    // Centrifugal points straight away from the axis, omega squared times r'.
    const long double outward = f.centrifugal.x * f.place.x + f.centrifugal.y * f.place.y;
    const long double r = Length(f.place.x, f.place.y);
    EXPECT_NEAR(outward, m.omega * m.omega * r * r, 1e-9 * scale * scale);
    EXPECT_NEAR(f.centrifugal.x * f.place.y - f.centrifugal.y * f.place.x, 0.0,
                1e-9 * scale * scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatingFrame,
                         ::testing::Values(Case{"StartValues", {5, 0, 0, 2, 0.4}, 0.0},
                                           Case{"StartValuesLater", {5, 0, 0, 2, 0.4}, 4.3},
                                           Case{"RestInOxy", {5, 0, 0, 0, 0.4}, 2.5},
                                           Case{"NoTurn", {5, 0, 0, 2, 0.0}, 3.0},
                                           Case{"NegativeOmega", {3, -2, 1.5, 0.5, -0.7}, 1.7},
                                           Case{"FromTheOrigin", {0, 0, 1, 0, 0.4}, 6.0},
                                           Case{"LargeTime", {5, 0, -1.2732, 0, 0.4}, 8640.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameVectors, StartValuesInBothFrames) {
    // Vy = omega * Xo: at the start the point keeps pace with O'x'y', so it
    // rests there and only the centrifugal force, omega^2 * Xo outward, acts.
    const MotionParameters start{5, 0, 0, 2, 0.4};
    const FrameVectors rotating = RotatingFrameVectors(start, 0.0);
    EXPECT_NEAR(rotating.velocity.x, 0.0, 1e-15);
    EXPECT_NEAR(rotating.velocity.y, 0.0, 1e-15);
    EXPECT_NEAR(rotating.coriolis.x, 0.0, 1e-15);
    EXPECT_NEAR(rotating.coriolis.y, 0.0, 1e-15);
    EXPECT_NEAR(rotating.centrifugal.x, 0.8, 1e-15);
    EXPECT_NEAR(rotating.centrifugal.y, 0.0, 1e-15);

    const FrameVectors inertial = InertialFrameVectors(start, 1.5);
    EXPECT_DOUBLE_EQ(inertial.place.x, 5.0);
    EXPECT_DOUBLE_EQ(inertial.place.y, 3.0);
    EXPECT_DOUBLE_EQ(inertial.velocity.x, 0.0);
    EXPECT_DOUBLE_EQ(inertial.velocity.y, 2.0);
}

TEST(FrameVectors, WithoutTurnTheRotatingFrameSeesTheInertialMotion) {
    const MotionParameters still{1, 2, 3, -4, 0.0};
    const FrameVectors f = RotatingFrameVectors(still, 2.0);
    EXPECT_DOUBLE_EQ(f.place.x, 7.0);
    EXPECT_DOUBLE_EQ(f.place.y, -6.0);
    EXPECT_DOUBLE_EQ(f.velocity.x, 3.0);
    EXPECT_DOUBLE_EQ(f.velocity.y, -4.0);
    EXPECT_EQ(f.inertialSum.x, 0.0);
    EXPECT_EQ(f.inertialSum.y, 0.0);
    // Oxy sees that motion whatever the turn of O'x'y'.
    for (const double omega : {0.0, 0.4, -3.0}) {
        const FrameVectors inertial = InertialFrameVectors({1, 2, 3, -4, omega}, 2.0);
        EXPECT_EQ(inertial.place.x, f.place.x) << omega;
        EXPECT_EQ(inertial.place.y, f.place.y) << omega;
        EXPECT_EQ(inertial.velocity.x, f.velocity.x) << omega;
        EXPECT_EQ(inertial.velocity.y, f.velocity.y) << omega;
    }
}

} // namespace
