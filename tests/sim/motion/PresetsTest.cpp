#include "Presets.h"
#include "PathTable.h"

#include <QStringList>

#include <gtest/gtest.h>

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
    return preset.motion;
}

TEST(Presets, EachHasItsOwnNameAndOneSentenceOnIt) {
    QStringList names, tips;
    for (const Preset& p : Presets::All()) {
        EXPECT_FALSE(p.name.isEmpty());
        // One sentence: a capital first, a full stop last and none between.
        const QString& tip = p.toolTip;
        EXPECT_TRUE(!tip.isEmpty() && tip.front().isUpper()) << tip.toStdString();
        EXPECT_TRUE(tip.endsWith(u'.')) << tip.toStdString();
        EXPECT_FALSE(tip.chopped(1).contains(QStringLiteral(". "))) << tip.toStdString();
        EXPECT_GT(tip.size(), 40) << tip.toStdString();
        names << p.name;
        tips << tip;
    }
    EXPECT_GE(names.size(), 2);
    EXPECT_EQ(names.removeDuplicates(), 0) << "a menu entry each";
    EXPECT_EQ(tips.removeDuplicates(), 0) << "a sentence of its own each";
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
    const MotionParameters& p =
        Named(QStringLiteral("Rzut do siebie (powrót po pół obrotu)")).motion;
    // Vx is -10 omega / pi to the two decimals its field shows, and that is
    // what a run takes; the point then misses the thrower, at his start place
    // in O'x'y', by half a pixel of the chart.
    EXPECT_NEAR(p.vx, -10 * p.omega / std::numbers::pi, 0.005);
    EXPECT_EQ(p.vx, std::round(p.vx * 100) / 100);
    const double halfTurn = std::numbers::pi / p.omega;
    const PathPoint back = PathTable::At(p, halfTurn);
    EXPECT_LE(std::hypot(back.xr - p.x0, back.yr - p.y0), 0.03);
    // Half-way it passes through the origin.
    EXPECT_LE(PathTable::At(p, halfTurn / 2).r, 0.03);
}

} // namespace
