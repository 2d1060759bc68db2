/*
 * Stores the run's state and the choices its views share, then tells the views by signal. Values
 * are stored before the signal goes out, so a slot reads the new ones; a setter given the value
 * already held announces no change of it, so views may echo a choice without a loop.
 */
#include "RunModel.h"

#include <algorithm>
#include <iterator>

RunModel::RunModel(QObject* parent) : QObject(parent) {}

VectorArrows::Situation RunModel::SituationAt(Observer observer, double time) const {
    return {state_.motion, time, observer, state_.pointShown, TimeGrain()};
}

void RunModel::PublishReset(const RunState& state) {
    // Copied before the overwrite: the game and the kept runs below need the run being left.
    const RunState left = state_;
    state_ = state;
    ++resets_;
    game_.Reset(state.motion, left.furthestQuarters > 0);
    emit WasReset();
    // "Wyczyść" before the new values are typed, or another observer, left
    // a run that went nowhere: the run to keep is the last that went.
    const double gone = left.furthestQuarters > 0 ? left.FurthestTime() : lastGone_;
    // A run that reached 7 s and is reset with the same motion leaves 7 here; a second reset
    // before any step still has gone at 7. A new motion is kept with that 7, and this returns to
    // 0.
    lastGone_ = state.motion == left.motion ? gone : 0.0;
    if (keeping_ && state.motion != left.motion) {
        // A grown count shows that the run was taken; at KeptRuns::Most the count cannot tell, so
        // the change is announced regardless.
        const std::size_t before = kept_.Runs().size();
        kept_.Keep({left.motion, gone});
        if (kept_.Runs().size() != before || before == KeptRuns::Most)
            emit KeptChanged();
    }
}

void RunModel::SetKeeping(bool keeping) {
    if (keeping == keeping_)
        return;
    keeping_ = keeping;
    emit KeptChanged();
}

void RunModel::ClearKept() {
    if (kept_.Runs().empty())
        return;
    kept_.Clear();
    emit KeptChanged();
}

void RunModel::PublishStep(const RunState& state, double timeBefore) {
    state_ = state;
    emit Stepped(timeBefore);
}

void RunModel::SetVectors(const VectorChoice& vectors) {
    if (vectors == vectors_)
        return;
    vectors_ = vectors;
    emit VectorsChanged();
}

void RunModel::SetTempo(int quartersPerTick) {
    if (quartersPerTick == tempo_ || quartersPerTick <= 0)
        return;
    tempo_ = quartersPerTick;
    emit TempoChanged();
}

void RunModel::SetCovered(Observer observer, bool covered) {
    if (covered == covered_[Index(observer)])
        return;
    covered_[Index(observer)] = covered;
    // Strokes go before CoverChanged, so a view laying the new cover finds the prediction empty.
    if (covered && !PredictionOf(observer).Empty()) {
        ForgetStrokes(observer);
        emit PredictionChanged();
    }
    emit CoverChanged();
}

bool RunModel::AddStroke(Observer observer, std::span<const Vector2> drawn) {
    if (!predictions_[Index(observer)].Add(drawn))
        return false;
    strokeFrames_.push_back(observer);
    emit PredictionChanged();
    return true;
}

void RunModel::RemoveLastStroke(Observer observer) {
    if (!predictions_[Index(observer)].RemoveLast())
        return;
    // base() points one past the stroke found, so prev steps back onto it: in Oxy, O'x'y', Oxy,
    // the last O'x'y' has its base at index 2 and index 1 is erased. The search finds one because
    // each stroke added to a prediction is also listed here.
    strokeFrames_.erase(
        std::prev(std::find(strokeFrames_.rbegin(), strokeFrames_.rend(), observer).base()));
    emit PredictionChanged();
}

void RunModel::RemoveLatestStroke() {
    if (!strokeFrames_.empty())
        RemoveLastStroke(strokeFrames_.back());
}

void RunModel::ClearPrediction(Observer observer) {
    if (PredictionOf(observer).Empty())
        return;
    ForgetStrokes(observer);
    emit PredictionChanged();
}

void RunModel::ForgetStrokes(Observer observer) {
    predictions_[Index(observer)].Clear();
    std::erase(strokeFrames_, observer);
}

void RunModel::SetInkShown(bool shown) {
    if (shown == inkShown_)
        return;
    inkShown_ = shown;
    emit InkChanged();
}

void RunModel::SetMarksShown(bool shown) {
    if (shown == marksShown_)
        return;
    marksShown_ = shown;
    emit MarksChanged();
}

void RunModel::SetRange(ViewRange::Choice range) {
    if (range == range_)
        return;
    range_ = range;
    emit RangeChanged();
}

void RunModel::SetTarget(const CatchTarget& target) {
    // Ahead of the early return, so picking ends even when the same target is chosen again.
    SetPicking(false);
    if (target == game_.Target())
        return;
    game_.Aim(target, state_.motion);
    emit TargetChanged();
}

void RunModel::SetPicking(bool picking) {
    if (picking == picking_)
        return;
    picking_ = picking;
    emit PickingChanged();
}
