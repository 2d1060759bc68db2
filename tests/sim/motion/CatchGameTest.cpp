#include "CatchGame.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Place = CatchTarget::Place;

// The example's throw to yourself, and a straight throw at the catcher
// opposite, which the turning disc carries away.
const MotionParameters ToYourself{5, 0, -1.27, 0, 0.4};
const MotionParameters StraightAcross{5, 0, -2, 0, 0.4};

TEST(CatchTarget, StandsOnTheDiscAndTurnsWithItSeenFromOxy) {
    const MotionParameters m{3, 4, 0, 0, 0.5};
    EXPECT_EQ((CatchTarget{Place::Start, {}, 0.5}.OnDisc(m)), (Vector2{3, 4}));
    EXPECT_EQ((CatchTarget{Place::Opposite, {}, 0.5}.OnDisc(m)), (Vector2{-3, -4}));
    EXPECT_EQ((CatchTarget{Place::Picked, {1, -2}, 0.5}.OnDisc(m)), (Vector2{1, -2}));
    // A quarter turn later, seen from Oxy; still in O'x'y'.
    const double quarter = std::numbers::pi / 2 / m.omega;
    const Vector2 seen = CatchTarget::SeenFrom({3, 4}, Observer::Inertial, m.omega, quarter);
    EXPECT_NEAR(seen.x, -4, 1e-12);
    EXPECT_NEAR(seen.y, 3, 1e-12);
    EXPECT_EQ(CatchTarget::SeenFrom({3, 4}, Observer::Rotating, m.omega, quarter), (Vector2{3, 4}));
    // A point picked on a chart is the point of the disc under it.
    const Vector2 under = CatchTarget::OnDiscUnder(seen, Observer::Inertial, m.omega, quarter);
    EXPECT_NEAR(under.x, 3, 1e-12);
    EXPECT_NEAR(under.y, 4, 1e-12);
}

TEST(CatchGame, SaysHitOrMissOnceTheRunHasPassedTheClosestApproach) {
    CatchGame game;
    game.Aim({Place::Start, {}, 0.25}, ToYourself);
    ASSERT_TRUE(game.Outcome());
    const double caught = game.Outcome()->time;
    EXPECT_NEAR(caught, std::numbers::pi / 0.4, 0.05);
    EXPECT_EQ(game.BandText(0), QString());
    EXPECT_EQ(game.BandText(caught - 0.025), QString());
    EXPECT_EQ(game.BandText(caught), QStringLiteral("Próba 1: Trafienie! t = 7,9 s"));
    EXPECT_EQ(game.BandText(30), game.BandText(caught));

    game.Aim({Place::Opposite, {}, 0.5}, StraightAcross);
    ASSERT_TRUE(game.Outcome());
    EXPECT_FALSE(game.Outcome()->hit);
    const auto& miss = *game.Outcome();
    EXPECT_EQ(game.BandText(miss.time),
              QStringLiteral("Próba 1: Chybienie o %1 m (najbliżej w chwili t = %2 s)")
                  .arg(QLocale(QLocale::Polish).toString(miss.distance, 'f', 1),
                       QLocale(QLocale::Polish).toString(miss.time, 'f', 1)));
    EXPECT_TRUE(game.Description(0).startsWith(
        QStringLiteral("Cel: punkt naprzeciwko punktu startowego, promień trafienia 0,5 m, "
                       "próba 1.")));
    EXPECT_TRUE(game.Description(miss.time).endsWith(CatchGame::OutcomeText(miss) + u'.'));
}

TEST(CatchGame, EachResetAfterAThrowIsANewAttemptAndANewTargetANewGame) {
    CatchGame game;
    // No game, no count and nothing said.
    game.Reset(ToYourself, true);
    EXPECT_EQ(game.Attempt(), 1);
    EXPECT_FALSE(game.Outcome());
    EXPECT_EQ(game.Description(10), QString());

    game.Aim({Place::Opposite, {}, 0.5}, StraightAcross);
    game.Reset(StraightAcross, false); // cleared before it was thrown
    EXPECT_EQ(game.Attempt(), 1);
    game.Reset({5, 0, -2, 1, 0.4}, true);
    game.Reset({5, 0, -2, 1.5, 0.4}, true);
    EXPECT_EQ(game.Attempt(), 3);
    EXPECT_EQ(game.Catcher(), (Vector2{-5, 0}));
    game.Aim({Place::Opposite, {}, 1}, StraightAcross);
    EXPECT_EQ(game.Attempt(), 1);
    // A catcher following the start point follows the fields.
    game.Reset({2, 1, 0, 0, 0.4}, true);
    EXPECT_EQ(game.Catcher(), (Vector2{-2, -1}));
}

TEST(CatchGame, TheLessonsCorrectedThrowReachesTheCatcherOpposite) {
    CatchGame game;
    game.Aim({Place::Opposite, {}, 0.5}, {5, 0, -1.21, -1.25, 0.4});
    ASSERT_TRUE(game.Outcome());
    EXPECT_TRUE(game.Outcome()->hit);
    EXPECT_EQ(CatchGame::OutcomeText(*game.Outcome()), QStringLiteral("Trafienie! t = 4,0 s"));
}

TEST(CatchGame, MissesUnderAMetreReadInHundredths) {
    ClosestApproach::Result near;
    near.time = 2.44;
    near.distance = 0.273;
    EXPECT_EQ(CatchGame::OutcomeText(near),
              QStringLiteral("Chybienie o 0,27 m (najbliżej w chwili t = 2,4 s)"));
    near.distance = 1234.56;
    EXPECT_EQ(CatchGame::OutcomeText(near),
              QStringLiteral("Chybienie o 1234,6 m (najbliżej w chwili t = 2,4 s)"));
}

// Values the fields take, up to the largest doubles: a band of a line in
// Polish, or none where the distance is beyond any number.
TEST(CatchGame, HugeValuesReadInPowersOfTenOrGiveNoOutcome) {
    CatchGame game;
    CatchTarget far{Place::Picked, {1e300, 0}, 0.5};
    game.Aim(far, {5, 0, 0, 0, 0});
    ASSERT_TRUE(game.Outcome());
    EXPECT_EQ(game.BandText(0).toStdString(),
              "Próba 1: Chybienie o 1,00E+300 m (najbliżej w chwili t = 0,0 s)");
    EXPECT_TRUE(game.Description(0).startsWith(
        QStringLiteral("Cel: punkt x' = 1,00E+300, y' = 0,00, promień trafienia 0,5 m")))
        << game.Description(0).toStdString();
    far.picked = {1.7e308, 0};
    game.Aim(far, {0, -1.7e308, 0, 0, 0});
    EXPECT_FALSE(game.Outcome());
    EXPECT_EQ(game.BandText(0), QString());
}

} // namespace
