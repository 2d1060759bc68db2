#pragma once

#include "RunState.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class QAction;
class RunModel;
class RunView;
class TApplication;

// The one that moves the run's time once a reset has started it: on by the
// tempo with each tick, a step forwards or back, straight to any instant. It
// moves the main window's view there and publishes the new instant to the
// run model, which every other view follows; a step that fails is published
// too, with the time it took. The tempo it sets is the model's.
//
// Start/Stop and Wyczyść stay the main window's: it asks for them. Each of
// the four is one action with its key, which every window and menu adds, so
// that a key is bound once and a menu shows the key that works.
class TimeControl : public QObject {
    Q_OBJECT

public:
    enum Entry { StartStopEntry, ClearEntry, StepBackEntry, StepForwardEntry, EntryCount };

    // Moves `lead`, the view the run is stepped in, and reports errors
    // through `application`'s error box.
    TimeControl(RunModel& model, RunView& lead, TApplication& application,
                QObject* parent = nullptr);

    // F5, F6, F7 and F8, in the order of Entry.
    QAction* Action(Entry entry) const { return actions_[entry]; }
    QList<QAction*> Actions() const;

    // On by the tempo, as the running timer asks each tick. Raises as the
    // motion step does; the caller redraws, and a tick that fails after
    // some of its steps went redraws them first.
    void Tick();
    // Each of these stops a run that is going first, then redraws.
    void StepForward();
    void StepBack();
    void GoToStep(std::int64_t step);
    void GoTo(std::int64_t quarters);
    // A tempo one entry faster or slower, the fastest and slowest kept.
    void Faster();
    void Slower();
    void SetTempo(int quartersPerTick);
    // Start/Stop and Wyczyść, asked of the main window.
    void StartOrStop() { emit StartStopRequested(); }
    void Clear() { emit ClearRequested(); }

    // The tempos a user chooses from, slowest first: quarters of a step a tick.
    struct Tempo {
        const char16_t* text;
        int quarters;
    };
    static std::span<const Tempo> Tempos();
    // "×¼" for a tempo of one quarter a tick; empty for none of the table's.
    static QString TempoText(int quarters);
    // The tempo of the table one entry faster (+1) or slower (-1) than `tempo`.
    static int NextTempo(int tempo, int direction);
    // Where a step forwards goes from the instant shown: the next step.
    static std::int64_t StepForwardFrom(const RunState& run);
    // Where a step back goes: from between two steps back to the one
    // before; from a step to the step before it; from the start nowhere.
    static std::optional<std::int64_t> StepBackFrom(const RunState& run);

signals:
    void StartStopRequested();
    void ClearRequested();

private:
    void AddActions();
    // Moves the lead view to `quarters` and publishes where it got.
    void Move(std::int64_t quarters);
    void Publish(RunState run, double timeBefore);

    RunModel& model_;
    RunView& lead_;
    TApplication& application_;
    std::array<QAction*, EntryCount> actions_{};
};
