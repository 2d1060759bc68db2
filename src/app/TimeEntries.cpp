/*
 * Fills a chart's submenu with the tempos and the two single steps. A chosen tempo goes through
 * the time control to the model, whose TempoChanged then marks the entry here, so a change made
 * elsewhere shows in the same way.
 */
#include "TimeEntries.h"

#include "ChartSubmenu.h"
#include "RadioSubmenu.h"
#include "RunModel.h"
#include "TPlotChart.h"
#include "TimeControl.h"

#include <QAction>
#include <QMenu>

#include <vector>

TimeEntries::TimeEntries(RunModel& model, TimeControl& time, TPlotChart& chart, QObject* parent)
    : QObject(parent), model_(model), time_(time) {
    menu_ = AddChartSubmenu(*chart.ContextMenu(), QStringLiteral("Czas"), chart);
    std::vector<RadioSubmenu::Entry> entries;
    for (const TimeControl::Tempo& tempo : TimeControl::Tempos())
        entries.push_back({QString::fromUtf16(tempo.text), tempo.quarters});
    tempos_ = new RadioSubmenu(*menu_, QStringLiteral("Tempo"), chart, entries);
    connect(tempos_, &RadioSubmenu::Chosen, this,
            [this](const QVariant& quarters) { time_.SetTempo(quarters.toInt()); });
    // The time control's own actions, which it owns: the menu only lists them.
    menu_->addAction(StepForwardEntry());
    menu_->addAction(StepBackEntry());
    // The signal tells of later changes only, so the present tempo is shown once by hand.
    ShowTempo();
    connect(&model_, &RunModel::TempoChanged, this, &TimeEntries::ShowTempo);
}

QMenu* TimeEntries::TempoMenu() const {
    return tempos_->Menu();
}

QAction* TimeEntries::StepForwardEntry() const {
    return time_.Action(TimeControl::StepForwardEntry);
}

QAction* TimeEntries::StepBackEntry() const {
    return time_.Action(TimeControl::StepBackEntry);
}

void TimeEntries::ShowTempo() {
    tempos_->Show(model_.Tempo());
}
