#include "ClosestApproach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

struct Sampled {
    double time = 0;
    double distance = INFINITY;
    double firstHit = INFINITY; // the first sample within the hit radius
};

// The distance sampled every `dt` seconds up to `end`, from the instant the
// ball has left the hit circle on. A ball thrown from the catcher's hands
// comes closer only once it turns back; until then the nearest it was is
// where it left them.
Sampled BruteForce(const MotionParameters& m, Vector2 c, double radius, double dt, double end) {
    Sampled best;
    bool left = false;
    bool back = false;
    double before = INFINITY;
    std::optional<Sampled> leaving;
    for (long k = 0; static_cast<double>(k) * dt <= end; ++k) {
        const double t = static_cast<double>(k) * dt;
        const double cosine = std::cos(m.omega * t);
        const double sine = std::sin(m.omega * t);
        const double cx = c.x * cosine - c.y * sine;
        const double cy = c.x * sine + c.y * cosine;
        const double d = std::hypot(m.x0 + m.vx * t - cx, m.y0 + m.vy * t - cy);
        if (k == 0)
            back = d > radius;
        if (!left && d > radius)
            leaving = Sampled{t, d, INFINITY};
        left = left || d > radius;
        back = back || (left && d < before);
        before = d;
        if (left && d <= radius && best.firstHit == INFINITY)
            best.firstHit = t;
        if (back && d < best.distance)
            best.distance = d, best.time = t;
    }
    return best.distance == INFINITY && leaving ? *leaving : best;
}

TEST(ClosestApproach, AgreesWithTheDistanceSampledEveryTenMicroseconds) {
    const double selfExact = -10 * 0.4 / std::numbers::pi;
    const struct {
        const char* what;
        MotionParameters motion;
        Vector2 catcher;
        double radius;
        bool hit;
    } throws[] = {
        {"head-on", {5, 0, -2, 0, 0}, {-5, 0}, 0.5, true},
        {"a miss to the left", {5, 0, -2, 0, 0}, {-5, 0.8}, 0.5, false},
        {"a miss to the right", {5, 0, -2, 0, 0}, {-5, -0.8}, 0.5, false},
        {"grazing, just in", {5, 0, -2, 0, 0}, {-5, 0.5 - 1e-6}, 0.5, true},
        {"grazing, just out", {5, 0, -2, 0, 0}, {-5, 0.5 + 1e-6}, 0.5, false},
        {"straight at the catcher on a turning disc", {5, 0, -2, 0, 0.4}, {-5, 0}, 0.5, false},
        {"the disc turning the other way", {5, 0, -1.27, 0, -0.4}, {-5, 0}, 0.5, false},
        {"the ball at rest", {5, 0, 0, 0, 0.4}, {5, 0}, 0.25, true},
        {"to yourself, as the example has it", {5, 0, -1.27, 0, 0.4}, {5, 0}, 0.25, true},
        {"to yourself, exactly", {5, 0, selfExact, 0, 0.4}, {5, 0}, 0.25, true},
        {"to yourself on a still disc: never back", {5, 0, -1, 0, 0}, {5, 0}, 0.25, false},
        {"thrown away from the catcher", {5, 0, 1, 0, 0}, {3, 0}, 0.25, false},
        {"the later of many minima closer", {0, 0, 0.1, 0, 2}, {3, 0}, 0.05, false},
        {"caught at the first of many passes", {0, 0, 0.1, 0, 2}, {3, 0}, 0.5, true},
        {"a fast disc", {5, 0, -1, 0.5, 100}, {5, 0}, 0.25, true},
        {"to yourself, back but wide", {5, 0, 1, 1, 0.4}, {5, 0}, 0.5, false},
        {"to yourself, thrown too hard", {5, 0, -2, 0, 0.4}, {5, 0}, 0.5, false},
        {"far out, out of the hands and back within a tenth",
         {80, 0, -7, 80, 1},
         {80, 0},
         0.25,
         true},
        {"far out, a brief dip between tenths", {39.7, 0, -2, 40, 1}, {40, 0}, 0.25, true},
        {"caught at the first of many near passes", {4, 0, 0.02, 0, 10}, {-5, 0}, 0.25, true},
        {"caught after dozens of near passes", {4.6, 0, 0.003, 0, 10}, {-5, 0}, 0.25, true},
    };
    constexpr double Dt = 1e-5;
    for (const auto& t : throws) {
        SCOPED_TRACE(t.what);
        const auto found = ClosestApproach::Find(t.motion, t.catcher, t.radius);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->hit, t.hit) << found->distance;
        // A miss is by the closest of the whole run; a catch is the first
        // pass within the hit radius, and its closest there.
        const Sampled run =
            BruteForce(t.motion, t.catcher, t.radius, Dt, ClosestApproach::End(t.motion));
        const Sampled sampled =
            t.hit ? BruteForce(t.motion, t.catcher, t.radius, Dt, found->time + 0.05) : run;
        if (t.hit) {
            EXPECT_NEAR(found->time, run.firstHit, 0.5);
        }
        // No sample comes closer than the closest approach, and none misses
        // it by more than the gap can change in half a sample.
        const double speed = std::hypot(t.motion.vx, t.motion.vy) +
                             std::fabs(t.motion.omega) * std::hypot(t.catcher.x, t.catcher.y);
        EXPECT_LE(found->distance, sampled.distance + 1e-9);
        EXPECT_GE(found->distance, sampled.distance - speed * Dt);
        EXPECT_NEAR(found->time, sampled.time, 1e-4);
        EXPECT_NEAR(std::hypot(found->ball.x - found->catcher.x, found->ball.y - found->catcher.y),
                    found->distance, 1e-9);
    }
}

TEST(ClosestApproach, ExactCasesAndTheirInstants) {
    // Head on, with no turn: the ball meets the catcher at 5 s.
    const auto headOn = ClosestApproach::Find({5, 0, -2, 0, 0}, {-5, 0}, 0.5);
    ASSERT_TRUE(headOn);
    EXPECT_NEAR(headOn->time, 5, 1e-9);
    EXPECT_NEAR(headOn->distance, 0, 1e-9);
    // Thrown to yourself at -10·ω/π: back in your hands after half a turn.
    const double omega = 0.4;
    const auto self =
        ClosestApproach::Find({5, 0, -10 * omega / std::numbers::pi, 0, omega}, {5, 0}, 0.25);
    ASSERT_TRUE(self);
    EXPECT_NEAR(self->time, std::numbers::pi / omega, 1e-6);
    EXPECT_NEAR(self->distance, 0, 1e-9);
    EXPECT_NEAR(self->ball.x, -5, 1e-6);
}

// Passes as close as one another: the first of them, so that the band
// tells of the miss at the first chance.
TEST(ClosestApproach, OfEquallyClosePassesTheFirst) {
    // On a fast disc the passes are more than the few refined first.
    for (const double omega : {0.4, 1.0, -1.0, 10.0, 20.0, -20.0, 100.0}) {
        SCOPED_TRACE(omega);
        const auto still = ClosestApproach::Find({3, 0, 0, 0, omega}, {-5, 0}, 0.25);
        ASSERT_TRUE(still);
        EXPECT_FALSE(still->hit);
        EXPECT_NEAR(still->distance, 2, 1e-9);
        EXPECT_NEAR(still->time, std::numbers::pi / std::fabs(omega), 1e-6);
    }
}

TEST(ClosestApproach, TheRunEndsAtAMinuteOrWhereTheBallLeavesTheSquare) {
    EXPECT_EQ(ClosestApproach::End({5, 0, 0, 2, 0.4}), 60);
    EXPECT_DOUBLE_EQ(ClosestApproach::End({5, 0, 0, 100, 0.4}), 10);
    EXPECT_DOUBLE_EQ(ClosestApproach::End({5, 0, -1005, 0, 0.4}), 1);
    EXPECT_EQ(ClosestApproach::End({2000, 0, 0, 0, 0.4}), 0);
}

TEST(ClosestApproach, ABallThatNeverLeavesOrIsNoNumberGivesNoResult) {
    // In the catcher's hands all along: not a throw.
    EXPECT_FALSE(ClosestApproach::Find({5, 0, 0, 0, 0}, {5, 0}, 0.25));
    EXPECT_FALSE(ClosestApproach::Find({5, 0, NAN, 0, 0.4}, {5, 0}, 0.25));
    EXPECT_FALSE(ClosestApproach::Find({5, 0, 1, 0, 0.4}, {INFINITY, 0}, 0.25));
    // A disc far too fast to follow still gives an answer, and soon.
    EXPECT_TRUE(ClosestApproach::Find({5, 0, -1, 0, 1e6}, {-5, 0}, 0.25));
    EXPECT_TRUE(ClosestApproach::Find({5, 0, -1, 0, 1e300}, {-5, 0}, 0.25));
}

} // namespace
