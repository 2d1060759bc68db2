#include "InkTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const MotionParameters Designed{5, 0, 0, 2, 0.4};

double Gap(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Kept whole, the ink is the formula: seen from Oxy at time t, the point the
// disc recorded at t_k lies at R(omega (t - t_k)) (r0 + v t_k); seen from
// O'x'y', the floor's point at R(-omega t) (r0 + v t_k).
TEST(InkTrace, EveryPointLiesWhereTheFormulaPutsIt) {
    for (const Observer view : {Observer::Inertial, Observer::Rotating}) {
        InkTrace ink;
        ink.Reset(Designed, view, 0.1, 0.0, 1e9);
        ink.Follow(100, 10.0);
        const double t = 10.0;
        const std::vector<InkTrace::Line> lines = ink.SeenAt(t);
        ASSERT_EQ(lines.size(), 101u) << "a line a step, and one on to the instant itself";
        for (const int k : {0, 1, 37, 99}) {
            const double tk = 0.1 * k;
            const Vector2 floor{Designed.x0 + Designed.vx * tk, Designed.y0 + Designed.vy * tk};
            const Vector2 exact = view == Observer::Inertial
                                      ? Turned(floor, Designed.omega * (t - tk))
                                      : Turned(floor, -Designed.omega * t);
            EXPECT_NEAR(lines[k].from.x, exact.x, 1e-9) << k;
            EXPECT_NEAR(lines[k].from.y, exact.y, 1e-9) << k;
        }
    }
}

// Kept sparsely, every point recorded lies within the spacing of the ink
// drawn, and the ink ends where the point is.
TEST(InkTrace, ThinnedInkStaysWithinItsSpacing) {
    const double spacing = 0.05;
    InkTrace ink;
    ink.Reset(Designed, Observer::Inertial, 0.1, spacing, 1e9);
    ink.Follow(300, 30.02);
    EXPECT_LT(ink.KeptPoints(), 301u);
    const std::vector<InkTrace::Line> lines = ink.SeenAt(30.02);
    for (int k = 0; k <= 300; ++k) {
        const Vector2 exact = Turned(InkTrace::Recorded(Designed, Observer::Inertial, 0.1 * k),
                                     InkTrace::Angle(Designed, Observer::Inertial, 30.02));
        double nearest = 1e300;
        for (const InkTrace::Line& line : lines) {
            const Vector2 d{line.to.x - line.from.x, line.to.y - line.from.y};
            const double length = d.x * d.x + d.y * d.y;
            const double u =
                length == 0
                    ? 0
                    : std::clamp(((exact.x - line.from.x) * d.x + (exact.y - line.from.y) * d.y) /
                                     length,
                                 0.0, 1.0);
            nearest = std::min(nearest, Gap(exact, {line.from.x + u * d.x, line.from.y + u * d.y}));
        }
        ASSERT_LE(nearest, spacing) << k;
    }
    const Vector2 end = Turned(InkTrace::Recorded(Designed, Observer::Inertial, 30.02),
                               InkTrace::Angle(Designed, Observer::Inertial, 30.02));
    EXPECT_NEAR(lines.back().to.x, end.x, 1e-9);
}

TEST(InkTrace, BackAndForthIsTheSameAsStraightOn) {
    InkTrace straight;
    straight.Reset(Designed, Observer::Inertial, 0.1, 0.02, 20);
    straight.Follow(400, 40.0);
    InkTrace wandering;
    wandering.Reset(Designed, Observer::Inertial, 0.1, 0.02, 20);
    wandering.Follow(300, 30.0);
    wandering.Follow(120, 12.0);
    wandering.Follow(400, 40.0);
    const auto a = straight.SeenAt(40.0);
    const auto b = wandering.SeenAt(40.0);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(Gap(a[i].from, b[i].from), 0.0) << i;
}

// Out of reach the ink keeps nothing, however long the run; numbers that run
// out leave gaps, never a hang or a line to nowhere.
TEST(InkTrace, FarAndWildRunsKeepLittleAndDrawOnlyNumbers) {
    InkTrace far;
    far.Reset(Designed, Observer::Inertial, 0.1, 0.02, 15);
    far.Follow(100000, 10000.0);
    EXPECT_LT(far.KeptPoints(), 2000u) << "the disc's spiral leaves the view for good";
    for (const double omega : {1e6, 1e307}) {
        MotionParameters wild = Designed;
        wild.omega = omega;
        InkTrace ink;
        ink.Reset(wild, Observer::Inertial, 0.1, 0.02, 15);
        ink.Follow(2000, 200.0);
        for (const InkTrace::Line& line : ink.SeenAt(200.0)) {
            ASSERT_TRUE(std::isfinite(line.from.x) && std::isfinite(line.to.y));
        }
    }
}

} // namespace
