#include "RunModel.h"

RunModel::RunModel(QObject* parent) : QObject(parent) {}

VectorArrows::Situation RunModel::SituationAt(Observer observer, double time) const {
    return {state_.motion, time, observer, state_.pointShown, tempo_};
}

void RunModel::PublishReset(const RunState& state) {
    state_ = state;
    emit WasReset();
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

void RunModel::SetCovered(bool covered) {
    if (covered == covered_)
        return;
    covered_ = covered;
    emit CoverChanged();
}
