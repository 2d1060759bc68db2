#include "Presets.h"
#include "PathTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

const Preset& Named(const QString& name) {
    for (const Preset& preset : Presets::All())
        if (preset.name == name)
            return preset;
    ADD_FAILURE() << "no example " << name.toStdString();
    static const Preset none{};
    return none;
}

MotionParameters Parameters(const Preset& preset) {
    return {preset.x0, preset.y0, preset.vx, preset.vy, preset.omega};
}

TEST(Presets, AreTheLessonsExamplesInMenuOrder) {
    struct Case {
        const char* name;
        double x0, y0, vx, vy, omega;
    };
    const Case cases[] = {
        {"Spoczynek w O'x'y' (ewolwenta okręgu)", 5, 0, 0, 2, 0.4},
        {"Spoczynek w Oxy (okrąg w O'x'y')", 5, 0, 0, 0, 0.4},
        {"Start ze środka (spirala Archimedesa)", 0, 0, 1, 0, 0.4},
        {"Bez obrotu (ω = 0)", 5, 0, 0, 2, 0},
        {"Rzut do siebie (powrót po pół obrotu)", 5, 0, -1.2732, 0, 0.4},
    };
    const auto presets = Presets::All();
    ASSERT_EQ(presets.size(), std::size(cases));
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const Preset& p = presets[i];
        const Case& c = cases[i];
        EXPECT_EQ(p.name, QString::fromUtf8(c.name));
        EXPECT_EQ((std::array{p.x0, p.y0, p.vx, p.vy, p.omega}),
                  (std::array{c.x0, c.y0, c.vx, c.vy, c.omega}))
            << c.name;
        // One sentence: a capital first, a full stop last and none between.
        const QString& tip = p.toolTip;
        EXPECT_TRUE(!tip.isEmpty() && tip.front().isUpper()) << tip.toStdString();
        EXPECT_TRUE(tip.endsWith(u'.')) << tip.toStdString();
        EXPECT_FALSE(tip.chopped(1).contains(QStringLiteral(". "))) << tip.toStdString();
        EXPECT_GT(tip.size(), 40) << tip.toStdString();
    }
}

TEST(Presets, EachShowsWhatItsNameSays) {
    struct Case {
        const char* name;
        std::function<void(const MotionParameters&)> check;
    };
    const Case cases[] = {
        {"Spoczynek w O'x'y' (ewolwenta okręgu)",
         [](const MotionParameters& p) {
             // At rest in O'x'y' at the start: the turned place moves only
             // to second order in t.
             for (const double t : {1e-3, 2e-3}) {
                 const PathPoint at = PathTable::At(p, t);
                 EXPECT_NEAR(at.xr, 5, 10 * t * t);
                 EXPECT_NEAR(at.yr, 0, 10 * t * t);
             }
             // The involute: the path leaves the circle of radius 5 along
             // its tangent, so r^2 = 25 + (unwound arc)^2 = 25 + (omega r0 t)^2.
             const PathPoint later = PathTable::At(p, 10);
             EXPECT_NEAR(later.r * later.r, 25 + std::pow(p.omega * 5 * 10, 2), 1e-9);
         }},
        {"Spoczynek w Oxy (okrąg w O'x'y')",
         [](const MotionParameters& p) {
             for (const double t : {0.0, 1.0, 5.0, 12.3}) {
                 const PathPoint at = PathTable::At(p, t);
                 EXPECT_EQ(at.x, 5);
                 EXPECT_EQ(at.y, 0);
                 EXPECT_NEAR(std::hypot(at.xr, at.yr), 5, 1e-12);
             }
             // Clockwise in O'x'y', against the frame's turn.
             EXPECT_LT(PathTable::At(p, 1).yr, 0);
         }},
        {"Start ze środka (spirala Archimedesa)",
         [](const MotionParameters& p) {
             // The distance grows with t while the angle in O'x'y' turns
             // evenly: r = v t at angle -omega t.
             for (const double t : {0.5, 3.0, 7.0}) {
                 const PathPoint at = PathTable::At(p, t);
                 EXPECT_NEAR(at.r, t, 1e-12);
                 EXPECT_NEAR(std::atan2(at.yr, at.xr), -p.omega * t, 1e-12);
             }
         }},
        {"Bez obrotu (ω = 0)",
         [](const MotionParameters& p) {
             for (const double t : {0.0, 2.5, 40.0}) {
                 const PathPoint at = PathTable::At(p, t);
                 EXPECT_EQ(at.xr, at.x);
                 EXPECT_EQ(at.yr, at.y);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(Parameters(Named(QString::fromUtf8(c.name))));
    }
}

TEST(Presets, TheThrowMeetsTheThrowerAfterHalfATurn) {
    const Preset& p = Named(QStringLiteral("Rzut do siebie (powrót po pół obrotu)"));
    // Vx is -10 omega / pi with four decimals.
    const double exact = -10 * p.omega / std::numbers::pi;
    EXPECT_NEAR(p.vx, exact, 0.00005);
    // The rounding of Vx moves the point by at most that much per second.
    const double halfTurn = std::numbers::pi / p.omega;
    const double allowed = 0.00005 * halfTurn;
    const PathPoint back = PathTable::At(Parameters(p), halfTurn);
    EXPECT_NEAR(back.xr, 5, allowed);
    EXPECT_NEAR(back.yr, 0, allowed);
    // Half-way it passes through the origin.
    const PathPoint midway = PathTable::At(Parameters(p), halfTurn / 2);
    EXPECT_NEAR(midway.r, 0, allowed);
}

} // namespace
