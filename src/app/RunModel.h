#pragma once

#include "CatchGame.h"
#include "KeptRuns.h"
#include "Prediction.h"
#include "RunState.h"
#include "VectorArrows.h"
#include "ViewRange.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The run as every view reads it: the state the main window's run has
// reached (the values read at its last reset, not the fields as they are
// now), and the arrows chosen for the moving point. The main window
// publishes a reset here, the time control every move of the time after it;
// views read the state and follow the signals, and none of them knows the
// window.
class RunModel : public QObject {
    Q_OBJECT

public:
    explicit RunModel(QObject* parent = nullptr);

    const RunState& State() const { return state_; }
    // How many resets there have been: a view that stopped following the
    // run knows by it whether what it holds is still of this run.
    std::uint64_t Resets() const { return resets_; }
    const VectorChoice& Vectors() const { return vectors_; }
    // Quarters of a step the run goes on each tick: 1 (×¼), 2, 4 (×1), 8, 16 (×4).
    // A run starts at one step a tick, as designed.
    int Tempo() const { return tempo_; }
    // The grain the time of the instant shown is read at: see RunState.
    int TimeGrain() const { return state_.TimeGrain(tempo_); }
    // Whether the run goes on by itself, tick after tick.
    bool Running() const { return running_; }
    // Whether a frame is covered for the class's prediction: no view gives
    // away what it shows from that frame until the cover is lifted.
    bool Covered(Observer observer) const { return covered_[Index(observer)]; }
    // The path the class drew for a frame, over every chart seen from it.
    const Prediction& PredictionOf(Observer observer) const {
        return predictions_[Index(observer)];
    }
    // The moving point as the run has it, seen by `observer` at `time`.
    VectorArrows::Situation SituationAt(Observer observer, double time) const;

    // The run started again from time 0.
    void PublishReset(const RunState& state);
    // The run moved to another instant, from `timeBefore`: a tick, a step
    // forwards or back, a jump; also after a step that failed, with the time
    // that step took.
    void PublishStep(const RunState& state, double timeBefore);
    // The run started or stopped going on by itself.
    void PublishRunning(bool running) { running_ = running; }
    // Another choice of arrows or scale; the run goes on as it is.
    void SetVectors(const VectorChoice& vectors);
    // Another tempo, from the next tick on; the instant shown stays.
    void SetTempo(int quartersPerTick);
    // Earlier runs kept for comparison: while keeping, each reset that
    // changes the motion keeps the run it leaves.
    bool Keeping() const { return keeping_; }
    const KeptRuns& Kept() const { return kept_; }
    void SetKeeping(bool keeping);
    void ClearKept();
    // Whether each chart also shows the path as the other observer records
    // it: ink on the turning disc seen from Oxy, on the floor from O'x'y'.
    bool InkShown() const { return inkShown_; }
    void SetInkShown(bool shown);
    // Whether the trace carries numbered marks at whole seconds.
    bool MarksShown() const { return marksShown_; }
    void SetMarksShown(bool shown);
    // How far the charts that follow the run reach from the origin.
    ViewRange::Choice Range() const { return range_; }
    void SetRange(ViewRange::Choice range);
    // A game of catch: the target on the disc, the attempts at it and the
    // throw's outcome. Each reset after a throw is a new attempt.
    const CatchGame& Game() const { return game_; }
    // Another target or hit radius, a new game; the same one changes nothing.
    void SetTarget(const CatchTarget& target);
    // Whether the next left click on a chart puts the target there.
    bool Picking() const { return picking_; }
    void SetPicking(bool picking);
    // A new cover starts a fresh prediction; a lifted one leaves it over
    // the path.
    void SetCovered(Observer observer, bool covered);
    // A stroke drawn over the frame's chart; false when the prediction
    // holds as many as it can, the stroke refused.
    bool AddStroke(Observer observer, std::span<const Vector2> drawn);
    void RemoveLastStroke(Observer observer);
    // The stroke drawn last over either frame's chart, for a window that
    // shows both.
    void RemoveLatestStroke();
    void ClearPrediction(Observer observer);

signals:
    void WasReset();
    void Stepped(double timeBefore);
    void VectorsChanged();
    void TempoChanged();
    void CoverChanged();
    void PredictionChanged();
    void KeptChanged();
    void InkChanged();
    void MarksChanged();
    void RangeChanged();
    void TargetChanged();
    void PickingChanged();

private:
    RunState state_;
    std::uint64_t resets_ = 0;
    VectorChoice vectors_;
    int tempo_ = RunState::QuartersPerStep;
    bool running_ = false;
    std::array<bool, 2> covered_{};
    std::array<Prediction, 2> predictions_;
    std::vector<Observer> strokeFrames_; // the frame of each stroke, as drawn
    double lastGone_ = 0.0; // how far the last run of this motion that went anywhere went
    bool keeping_ = false;
    bool inkShown_ = false;
    bool marksShown_ = false;
    ViewRange::Choice range_ = ViewRange::Designed;
    KeptRuns kept_;
    CatchGame game_;
    bool picking_ = false;

    static std::size_t Index(Observer observer) { return static_cast<std::size_t>(observer); }
    // Clears the frame's prediction, without a word.
    void ForgetStrokes(Observer observer);
};
