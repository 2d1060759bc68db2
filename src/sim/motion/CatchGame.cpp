#include "CatchGame.h"

#include "NumberText.h"

#include <cmath>

namespace {

// Written as a Polish reader writes numbers: "3,9"; from 10^15 on in
// powers of ten, "1,70E+308", where the fixed form would spell out hundreds
// of digits across the band.
QString Polish(double value, int decimals) {
    if (std::fabs(value) >= 1e15)
        return PolishNumbers().toString(value, 'e', 2);
    return PolishNumbers().toString(value, 'f', decimals);
}

// A value with no more decimals than it has: "0,25", "0,5", "1".
QString Polish(double value) {
    return PolishNumbers().toString(value, 'g', 6);
}

// A miss of less than a metre reads in centimetres' worth of decimals.
QString Metres(double metres) {
    return Polish(metres, metres < 1 ? 2 : 1);
}

QString PlaceName(const CatchTarget& target) {
    switch (target.place) {
    case CatchTarget::Place::Start:
        return QStringLiteral("punkt startowy (rzut do siebie)");
    case CatchTarget::Place::Opposite:
        return QStringLiteral("punkt naprzeciwko punktu startowego");
    case CatchTarget::Place::Picked:
        return QStringLiteral("punkt x' = %1, y' = %2")
            .arg(Polish(target.picked.x, 2), Polish(target.picked.y, 2));
    case CatchTarget::Place::None:
        break;
    }
    return {};
}

} // namespace

void CatchGame::Aim(const CatchTarget& target, const MotionParameters& motion) {
    target_ = target;
    attempt_ = 1;
    motion_ = motion;
    FindOutcome();
}

void CatchGame::Reset(const MotionParameters& motion, bool thrown) {
    if (thrown && target_.Chosen())
        ++attempt_;
    motion_ = motion;
    FindOutcome();
}

void CatchGame::FindOutcome() {
    ++throws_;
    outcome_.reset();
    if (target_.Chosen())
        outcome_ = ClosestApproach::Find(motion_, Catcher(), target_.radius);
}

std::optional<ClosestApproach::Result> CatchGame::SeenAt(double time) const {
    // The instant shown lies on the quarter-step grid; the outcome's own
    // instant counts as reached.
    if (outcome_ && time >= outcome_->time - 1e-9)
        return outcome_;
    return std::nullopt;
}

QString CatchGame::OutcomeText(const ClosestApproach::Result& outcome) {
    if (outcome.hit)
        return QStringLiteral("Trafienie! t = %1 s").arg(Polish(outcome.time, 1));
    return QStringLiteral("Chybienie o %1 m (najbliżej w chwili t = %2 s)")
        .arg(Metres(outcome.distance), Polish(outcome.time, 1));
}

QString CatchGame::BandText(double time) const {
    const auto seen = SeenAt(time);
    if (!seen)
        return {};
    return QStringLiteral("Próba %1: ").arg(attempt_) + OutcomeText(*seen);
}

QString CatchGame::Description(double time) const {
    if (!target_.Chosen())
        return {};
    QString text = QStringLiteral("Cel: %1, promień trafienia %2 m, próba %3.")
                       .arg(PlaceName(target_), Polish(target_.radius))
                       .arg(attempt_);
    if (const auto seen = SeenAt(time))
        text += u' ' + OutcomeText(*seen) + u'.';
    return text;
}
