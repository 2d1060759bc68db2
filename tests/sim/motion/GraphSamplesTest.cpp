#include "GraphSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double Deg = 180.0 / std::numbers::pi;
constexpr double Step = 0.1;

// The point worked out here from the physics alone: r = r0 + v t, and in
// O'x'y' the same r turned back by omega t.
struct Physics {
    double x, y;             // r in Oxy
    double turnedX, turnedY; // r' = R(-omega t) r
    double distance;         // |r|
    double speed;            // |v|
    double rotatingSpeed;    // |v - omega z x r|
};

Physics PhysicsAt(const MotionParameters& m, double t) {
    Physics p{};
    p.x = m.x0 + m.vx * t;
    p.y = m.y0 + m.vy * t;
    const double c = std::cos(m.omega * t);
    const double s = std::sin(m.omega * t);
    p.turnedX = c * p.x + s * p.y;
    p.turnedY = -s * p.x + c * p.y;
    p.distance = std::sqrt(p.x * p.x + p.y * p.y);
    p.speed = std::sqrt(m.vx * m.vx + m.vy * m.vy);
    // z x r = (-y, x)
    const double wx = m.vx + m.omega * p.y;
    const double wy = m.vy - m.omega * p.x;
    p.rotatingSpeed = std::sqrt(wx * wx + wy * wy);
    return p;
}

// `raw` moved by whole turns to lie within half a turn of `previous`.
double NextTo(double previous, double raw) {
    return raw - 360.0 * std::round((raw - previous) / 360.0);
}

// The unwrapped phi of a straight path that misses the origin: its first
// direction plus the signed angle turned since, which stays under half a
// turn however long the path.
double ClosedPhi(const MotionParameters& m, double t) {
    const bool fromOrigin = m.x0 == 0 && m.y0 == 0;
    const double fx = fromOrigin ? m.vx : m.x0;
    const double fy = fromOrigin ? m.vy : m.y0;
    const double x = m.x0 + m.vx * t;
    const double y = m.y0 + m.vy * t;
    return (std::atan2(fy, fx) + std::atan2(fx * y - fy * x, fx * x + fy * y)) * Deg;
}

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

bool AllFinite(const GraphSample& s) {
    return std::isfinite(s.time) && std::isfinite(s.distance) && std::isfinite(s.speedInertial) &&
           std::isfinite(s.speedRotating) && std::isfinite(s.angleInertial) &&
           std::isfinite(s.angleRotating);
}

TEST(GraphSamples, EverySampleFollowsThePhysicsInBothFrames) {
    const MotionParameters setups[] = {
        {5, 0, 0, 2, 0.4},        // the main window's start values
        {0, 0, 1.5, -0.7, 0.4},   // from the origin
        {-3, 2, 0.5, -1.5, -1.1}, // O'x'y' turning clockwise; phi passes 180
        {-4, -0.0, 1, -0.5, 0.4}, // a -0 for y0: phi starts at 180, not -180
    };
    constexpr std::int64_t last = 10000;
    for (const MotionParameters& m : setups) {
        GraphSamples graphs(m, Step);
        graphs.ExtendTo(last);
        const std::vector<GraphSample>& samples = graphs.Samples();
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(last + 1));
        bool angled = false;
        double phi = 0.0;
        double phiRotating = 0.0;
        for (std::int64_t k = 0; k <= last && !HasFailure(); ++k) {
            SCOPED_TRACE(testing::Message()
                         << "x0 " << m.x0 << ", omega " << m.omega << ", k " << k);
            const double t = static_cast<double>(k) * Step;
            const Physics p = PhysicsAt(m, t);
            const GraphSample& s = samples[static_cast<std::size_t>(k)];
            EXPECT_EQ(s.time, t);
            ExpectClose(s.distance, p.distance, "r");
            ExpectClose(s.speedInertial, p.speed, "|v|");
            ExpectClose(s.speedRotating, p.rotatingSpeed, "|v'|");
            ASSERT_EQ(s.hasAngle, p.distance > 0);
            if (!s.hasAngle)
                continue;
            double raw = std::atan2(p.y, p.x) * Deg;
            if (raw <= -180.0)
                raw += 360.0; // the first angle lies in (-180, 180]
            const double rawRotating = std::atan2(p.turnedY, p.turnedX) * Deg;
            phi = angled ? NextTo(phi, raw) : raw;
            phiRotating = angled ? NextTo(phiRotating, rawRotating) : raw - m.omega * t * Deg;
            angled = true;
            ExpectClose(s.angleInertial, phi, "phi");
            ExpectClose(s.angleRotating, phiRotating, "phi'");
        }
    }
}

TEST(GraphSamples, TenTurnsOfTheFrameMakeOneUnbrokenCurve) {
    constexpr double turn = 2 * std::numbers::pi;
    for (const double omega : {turn, -turn}) {
        SCOPED_TRACE(omega);
        const MotionParameters m{1000, 0, 1, 2, omega};
        GraphSamples graphs(m, Step);
        graphs.ExtendTo(100); // 10 s: ten turns
        const std::vector<GraphSample>& s = graphs.Samples();
        for (std::size_t k = 1; k < s.size(); ++k) {
            EXPECT_LE(std::abs(s[k].angleInertial - s[k - 1].angleInertial), 180.0) << k;
            EXPECT_LE(std::abs(s[k].angleRotating - s[k - 1].angleRotating), 180.0) << k;
        }
        const double turned = omega > 0 ? -3600.0 : 3600.0;
        EXPECT_NEAR(s.back().angleRotating, ClosedPhi(m, 10.0) + turned, 1e-9 * 3600);
    }
}

TEST(GraphSamples, TheOriginHasNoAngleAndTheCurveGoesOnAfterIt) {
    struct Case {
        MotionParameters motion;
        std::size_t atOrigin; // the grid step where r = 0
    };
    const Case cases[] = {
        {{0, 0, 1, 0, 0.4}, 0},
        {{-1, 0, 10, 0, 0.4}, 1},     // exactly 0
        {{-0.3, 0, 1, 0, -0.7}, 3},   // 5.6e-17 after rounding
        {{0.7, -0.7, -1, 1, 0.4}, 7}, // 1.1e-16 after rounding, on a slant
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x0 " << c.motion.x0 << ", step " << c.atOrigin);
        GraphSamples graphs(c.motion, Step);
        graphs.ExtendTo(30);
        const std::vector<GraphSample>& s = graphs.Samples();
        for (const GraphSample& sample : s)
            EXPECT_TRUE(AllFinite(sample)) << sample.time;
        const GraphSample& gap = s[c.atOrigin];
        EXPECT_FALSE(gap.hasAngle);
        EXPECT_EQ(gap.angleInertial, 0.0);
        EXPECT_EQ(gap.angleRotating, 0.0);
        const GraphSample at = graphs.At(gap.time);
        EXPECT_FALSE(at.hasAngle);
        EXPECT_TRUE(AllFinite(at));
        const GraphSample& after = s[c.atOrigin + 1];
        EXPECT_TRUE(after.hasAngle);
        if (c.atOrigin == 0)
            continue;
        const GraphSample& before = s[c.atOrigin - 1];
        EXPECT_TRUE(before.hasAngle);
        // Through the origin the direction turns round: half a turn, no more.
        EXPECT_NEAR(std::abs(after.angleInertial - before.angleInertial), 180.0, 1e-6);
        const double frameTurn = std::abs(c.motion.omega) * 2 * Step * Deg;
        EXPECT_LE(std::abs(after.angleRotating - before.angleRotating), 180.0 + frameTurn + 1e-6);
    }
}

TEST(GraphSamples, GoingBackAndOnAgainGivesTheSameSamples) {
    const MotionParameters setups[] = {{5, 0, 0, 2, 0.4}, {-1, 0, 10, 0, 0.4}};
    for (const MotionParameters& m : setups) {
        GraphSamples once(m, Step);
        once.ExtendTo(50);
        for (const std::int64_t back : {20, 1, 0, -3}) {
            SCOPED_TRACE(testing::Message() << "x0 " << m.x0 << ", back to " << back);
            GraphSamples again(m, Step);
            again.ExtendTo(50);
            again.ExtendTo(back);
            EXPECT_EQ(again.Samples().size(),
                      static_cast<std::size_t>(std::max<std::int64_t>(back, 0)) + 1);
            again.ExtendTo(50);
            ASSERT_EQ(again.Samples().size(), once.Samples().size());
            for (std::size_t k = 0; k < once.Samples().size(); ++k) {
                const GraphSample& a = again.Samples()[k];
                const GraphSample& b = once.Samples()[k];
                const double as[] = {a.time,          a.distance,      a.speedInertial,
                                     a.speedRotating, a.angleInertial, a.angleRotating};
                const double bs[] = {b.time,          b.distance,      b.speedInertial,
                                     b.speedRotating, b.angleInertial, b.angleRotating};
                EXPECT_EQ(std::memcmp(as, bs, sizeof as), 0) << k;
                EXPECT_EQ(a.hasAngle, b.hasAngle) << k;
            }
        }
    }
}

TEST(GraphSamples, AnInstantBetweenGridTimesFollowsThePhysics) {
    const MotionParameters setups[] = {
        {-5, 1, 0, -2, 0.4},                   // phi passes 180 at t = 0.5
        {1000, 0, 1, 2, 2 * std::numbers::pi}, // the frame turns once a second
        {0, 0, 1.5, -0.7, 0.4},                // no angle at sample 0
    };
    const double times[] = {0.025, 0.05, 0.4375, 0.537, 3.3875, 9.96, 10.04};
    for (const MotionParameters& m : setups) {
        GraphSamples graphs(m, Step);
        graphs.ExtendTo(100);
        for (const double t : times) {
            SCOPED_TRACE(testing::Message() << "x0 " << m.x0 << ", t " << t);
            const Physics p = PhysicsAt(m, t);
            const GraphSample s = graphs.At(t);
            EXPECT_EQ(s.time, t);
            ExpectClose(s.distance, p.distance, "r");
            ExpectClose(s.speedInertial, p.speed, "|v|");
            ExpectClose(s.speedRotating, p.rotatingSpeed, "|v'|");
            ASSERT_TRUE(s.hasAngle);
            const double phi = ClosedPhi(m, t);
            ExpectClose(s.angleInertial, phi, "phi");
            ExpectClose(s.angleRotating, phi - m.omega * t * Deg, "phi'");
        }
    }
}

// Where the straight path passes through or close by the origin between two
// grid times, the direction turns by more than a quarter turn in one step and
// the angle curves take a gap; a frame turning fast makes none.
TEST(GraphSamples, APassByTheOriginBetweenTwoInstantsIsMarkedForAGap) {
    struct Case {
        const char* name;
        MotionParameters motion;
        std::ptrdiff_t turnsOverAt; // the one grid step marked, or -1 for none
    };
    constexpr double FastTurn = 2 * std::numbers::pi * 4; // 144° a step
    const Case cases[] = {
        {"thrown back to the start through the origin", {5, 0, -1.27, 0, 0.4}, 40},
        {"close by the origin", {5, 0.01, -1.27, 0, 0.4}, 40},
        {"far enough by it", {5, 0.5, -1.27, 0, 0.4}, -1},
        {"a fast frame far from the origin", {1000, 0, 1, 2, FastTurn}, -1},
        {"a fast frame through the origin", {5, 0, -1.27, 0, FastTurn}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphSamples graphs(c.motion, Step);
        graphs.ExtendTo(80);
        const std::vector<GraphSample>& s = graphs.Samples();
        for (std::size_t k = 1; k < s.size(); ++k) {
            // From the physics: the angle between the places at the two instants.
            const Physics a = PhysicsAt(c.motion, s[k - 1].time);
            const Physics b = PhysicsAt(c.motion, s[k].time);
            const double turned =
                std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)) * Deg;
            EXPECT_EQ(s[k].turnedOver, static_cast<std::ptrdiff_t>(k) == c.turnsOverAt)
                << k << ": turned " << turned << "°";
            EXPECT_EQ(s[k].turnedOver, turned > 90.0) << k;
        }
    }
}

} // namespace
