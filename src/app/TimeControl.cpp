#include "TimeControl.h"

#include "RunModel.h"
#include "RunView.h"
#include "TApplication.h"
#include "TPlotChart.h"

#include <QAction>
#include <QKeySequence>

#include <algorithm>

namespace {

constexpr std::array<TimeControl::Tempo, 5> AllTempos{{
    {u"×¼", 1},
    {u"×½", 2},
    {u"×1", RunState::QuartersPerStep},
    {u"×2", 8},
    {u"×4", 16},
}};

} // namespace

std::span<const TimeControl::Tempo> TimeControl::Tempos() {
    return AllTempos;
}

QString TimeControl::TempoText(int quarters) {
    for (const Tempo& tempo : AllTempos) {
        if (tempo.quarters == quarters)
            return QString::fromUtf16(tempo.text);
    }
    return {};
}

// A tempo missing from the table ends the search at the last place and so counts as the fastest:
// from 3, one slower gives 8. The clamp keeps the ends, so one faster than 16 is 16 again.
int TimeControl::NextTempo(int tempo, int direction) {
    const int last = static_cast<int>(AllTempos.size()) - 1;
    int place = 0;
    while (place < last && AllTempos[place].quarters != tempo)
        ++place;
    return AllTempos[std::clamp(place + direction, 0, last)].quarters;
}

// The quarter is dropped: from step 5 and two quarters this goes to step 6, as it does from step 5
// itself.
std::int64_t TimeControl::StepForwardFrom(const RunState& run) {
    return (run.step + 1) * RunState::QuartersPerStep;
}

std::optional<std::int64_t> TimeControl::StepBackFrom(const RunState& run) {
    if (run.Quarters() == 0)
        return std::nullopt;
    // From step 5 and two quarters back to 5, from 5 exactly back to 4. The start was ruled out
    // above, so the step never falls below 0.
    const std::int64_t step = run.quarter > 0 ? run.step : run.step - 1;
    return step * RunState::QuartersPerStep;
}

TimeControl::TimeControl(RunModel& model, RunView& lead, TApplication& application, QObject* parent)
    : QObject(parent), model_(model), lead_(lead), application_(application) {
    AddActions();
}

void TimeControl::AddActions() {
    const auto add = [this](Entry entry, const QString& text, Qt::Key key, bool repeats,
                            void (TimeControl::*act)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(QKeySequence(key));
        // A held Start/Stop would start and stop the run over and over; a
        // held step key steps on and on.
        action->setAutoRepeat(repeats);
        connect(action, &QAction::triggered, this, act);
        actions_[entry] = action;
    };
    add(StartStopEntry, QStringLiteral("Start/Stop"), Qt::Key_F5, false, &TimeControl::StartOrStop);
    add(ClearEntry, QStringLiteral("Wyczyść"), Qt::Key_F6, false, &TimeControl::Clear);
    add(StepBackEntry, QStringLiteral("Krok wstecz"), Qt::Key_F7, true, &TimeControl::StepBack);
    add(StepForwardEntry, QStringLiteral("Krok naprzód"), Qt::Key_F8, true,
        &TimeControl::StepForward);
}

QList<QAction*> TimeControl::Actions() const {
    return {actions_.begin(), actions_.end()};
}

void TimeControl::Tick() {
    // The tempo only changes how far a tick goes: at ×1 one step.
    const std::int64_t before = model_.State().step;
    try {
        Move(model_.State().Quarters() + model_.Tempo());
    } catch (...) {
        // Faster than x1 a tick takes several steps: those before the one
        // that failed went, and the chart shows them as the other windows
        // do. A step failing alone leaves the chart as the tick found it.
        if (model_.State().step > before + 1)
            lead_.Chart().Redraw();
        throw;
    }
}

void TimeControl::StepForward() {
    GoTo(StepForwardFrom(model_.State()));
}

void TimeControl::StepBack() {
    if (const auto back = StepBackFrom(model_.State()))
        GoTo(*back);
}

void TimeControl::GoToStep(std::int64_t step) {
    GoTo(std::max<std::int64_t>(step, 0) * RunState::QuartersPerStep);
}

void TimeControl::GoTo(std::int64_t quarters) {
    application_.Run([this, quarters] {
        if (model_.Running())
            emit StartStopRequested();
        try {
            Move(std::max<std::int64_t>(quarters, 0));
        } catch (...) {
            // Shown as far as the steps got, as the other windows show it.
            lead_.Chart().Redraw();
            throw;
        }
        lead_.Chart().Redraw();
    });
}

void TimeControl::Faster() {
    SetTempo(NextTempo(model_.Tempo(), 1));
}

void TimeControl::Slower() {
    SetTempo(NextTempo(model_.Tempo(), -1));
}

void TimeControl::SetTempo(int quartersPerTick) {
    model_.SetTempo(quartersPerTick);
}

void TimeControl::Move(std::int64_t quarters) {
    const RunState& run = model_.State();
    // Taken before the view moves, since the model is told both the old time and the new state.
    const double before = run.time;
    try {
        lead_.GoTo(run, quarters);
    } catch (...) {
        // The failed step's time went by: every view shows it.
        Publish(run, before);
        throw;
    }
    Publish(run, before);
}

// The state comes by value: the changes are made to a copy and reach the model through PublishStep
// alone.
void TimeControl::Publish(RunState run, double timeBefore) {
    run.time = lead_.Time();
    run.step = lead_.Steps();
    run.quarter = lead_.Quarter();
    // Read after step and quarter are set, so it compares the new place. Going back from 40
    // quarters to 20 leaves the furthest at 40.
    run.furthestQuarters = std::max(run.furthestQuarters, run.Quarters());
    model_.PublishStep(run, timeBefore);
}
