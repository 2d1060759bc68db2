#include "TimeEntries.h"

#include "ChartSubmenu.h"
#include "RadioSubmenu.h"
#include "RunModel.h"
#include "TPlotChart.h"

#include <QAction>
#include <QMenu>

#include <array>
#include <vector>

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
    std::vector<RadioSubmenu::Entry> entries;
    entries.reserve(AllTempos.size());
    for (const Tempo& tempo : AllTempos)
        entries.push_back({QString::fromUtf16(tempo.text), tempo.quarters});
    tempos_ = new RadioSubmenu(*menu_, QStringLiteral("Tempo"), chart, entries);
    connect(tempos_, &RadioSubmenu::Chosen, this,
            [this](const QVariant& quarters) { model_.SetTempo(quarters.toInt()); });
    forward_ = menu_->addAction(QStringLiteral("Krok naprzód (F8)"), this,
                                &TimeEntries::StepForwardChosen);
    back_ =
        menu_->addAction(QStringLiteral("Krok wstecz (F7)"), this, &TimeEntries::StepBackChosen);
    ShowTempo();
    connect(&model_, &RunModel::TempoChanged, this, &TimeEntries::ShowTempo);
}

QMenu* TimeEntries::TempoMenu() const {
    return tempos_->Menu();
}

void TimeEntries::ShowTempo() {
    tempos_->Show(model_.Tempo());
}
