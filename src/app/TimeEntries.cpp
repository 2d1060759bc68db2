#include "TimeEntries.h"

#include "ChartSubmenu.h"
#include "RunModel.h"
#include "TPlotChart.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalBlocker>

#include <array>

namespace {

constexpr std::array<TimeEntries::Tempo, TimeEntries::TempoCount> AllTempos{{
    {u"×¼", 1},
    {u"×½", 2},
    {u"×1", 4},
    {u"×2", 8},
    {u"×4", 16},
}};

} // namespace

const TimeEntries::Tempo* TimeEntries::Tempos() {
    return AllTempos.data();
}

QString TimeEntries::TempoText(int quarters) {
    for (const Tempo& tempo : AllTempos) {
        if (tempo.quarters == quarters)
            return QString::fromUtf16(tempo.text);
    }
    return {};
}

TimeEntries::TimeEntries(RunModel& model, TPlotChart& chart, QObject* parent)
    : QObject(parent), model_(model) {
    menu_ = AddChartSubmenu(*chart.ContextMenu(), QStringLiteral("Czas"), chart);
    tempoMenu_ = AddChartSubmenu(*menu_, QStringLiteral("Tempo"), chart);
    tempos_ = new QActionGroup(tempoMenu_);
    tempos_->setExclusive(true);
    for (const Tempo& tempo : AllTempos) {
        QAction* entry = tempoMenu_->addAction(QString::fromUtf16(tempo.text));
        entry->setCheckable(true);
        entry->setData(tempo.quarters);
        tempos_->addAction(entry);
    }
    connect(tempos_, &QActionGroup::triggered, this,
            [this](QAction* entry) { model_.SetTempo(entry->data().toInt()); });
    forward_ = menu_->addAction(QStringLiteral("Krok naprzód (F8)"), this,
                                &TimeEntries::StepForwardChosen);
    back_ =
        menu_->addAction(QStringLiteral("Krok wstecz (F7)"), this, &TimeEntries::StepBackChosen);
    ShowTempo();
    connect(&model_, &RunModel::TempoChanged, this, &TimeEntries::ShowTempo);
}

void TimeEntries::ShowTempo() {
    for (QAction* entry : tempos_->actions()) {
        const QSignalBlocker quiet(entry);
        entry->setChecked(entry->data().toInt() == model_.Tempo());
    }
}
