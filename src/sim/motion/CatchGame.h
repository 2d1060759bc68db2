#pragma once

#include "CatchTarget.h"
#include "ClosestApproach.h"
#include "RunState.h"

#include <QString>

#include <cstdint>
#include <optional>

// A game of catch played on the run: the target, the attempts at it, and how
// close the present run's throw comes. Each reset after a throw is a new
// attempt; the throw's outcome is worked out once, when it is made.
class CatchGame {
public:
    const CatchTarget& Target() const { return target_; }
    // The present attempt at the target, from 1.
    int Attempt() const { return attempt_; }
    // How the present run's throw ends; none without a target, or when the
    // ball never leaves the catcher's hands.
    const std::optional<ClosestApproach::Result>& Outcome() const { return outcome_; }
    // Where the catcher stands in O'x'y' for the present run.
    Vector2 Catcher() const { return target_.OnDisc(motion_); }
    // How many throws have been worked out: a view that has told one
    // outcome knows by this when there is another to tell.
    std::uint64_t Throws() const { return throws_; }

    // Another target, or another radius: a new game, the run as it is its
    // first attempt.
    void Aim(const CatchTarget& target, const MotionParameters& motion);
    // The run started again with `motion`: a new attempt when the run it
    // leaves was thrown, the same one when it never got past time 0.
    void Reset(const MotionParameters& motion, bool thrown);
    // The outcome once the run has reached its instant.
    std::optional<ClosestApproach::Result> SeenAt(double time) const;

    // "Trafienie! t = 3,9 s", "Chybienie o 1,3 m (najbliżej w chwili t = 2,4 s)".
    static QString OutcomeText(const ClosestApproach::Result& outcome);
    // The band over a chart at `time`: "Próba 3: Trafienie! t = 3,9 s"; empty
    // before the outcome and without a game.
    QString BandText(double time) const;
    // For a screen reader: the target and the attempt, and the outcome once reached.
    QString Description(double time) const;

private:
    void FindOutcome();

    CatchTarget target_;
    MotionParameters motion_;
    int attempt_ = 1;
    std::optional<ClosestApproach::Result> outcome_;
    std::uint64_t throws_ = 0;
};
