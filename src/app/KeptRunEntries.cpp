/*
 * Builds a chart submenu whose check switches the keeping of runs in the run model and whose
 * second entry empties what was kept. Clicks only call the model; the model's KeptChanged then
 * brings both entries up to date through ShowKeeping.
 */
#include "KeptRunEntries.h"

#include "ChartSubmenu.h"
#include "RunModel.h"
#include "TPlotChart.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

KeptRunEntries::KeptRunEntries(RunModel& model, TPlotChart& chart, QObject* parent)
    : QObject(parent), model_(model) {
    menu_ = AddChartSubmenu(*chart.ContextMenu(), QStringLiteral("Poprzednie przebiegi"), chart);
    keep_ = menu_->addAction(QStringLiteral("Zachowuj"));
    keep_->setCheckable(true);
    keep_->setToolTip(QStringLiteral("Każde „Wyczyść” ze zmienionym ruchem zostawia tor "
                                     "poprzedniego przebiegu pod bieżącym (najwyżej pięć)."));
    connect(keep_, &QAction::toggled, this, [this](bool keeping) { model_.SetKeeping(keeping); });
    clear_ =
        menu_->addAction(QStringLiteral("Usuń zachowane"), this, [this] { model_.ClearKept(); });
    // The model may already be keeping runs when this menu is made, so the entries start from its
    // state.
    ShowKeeping();
    connect(&model_, &RunModel::KeptChanged, this, &KeptRunEntries::ShowKeeping);
}

void KeptRunEntries::ShowKeeping() {
    // Shown, not chosen: the model has it already.
    const QSignalBlocker quiet(keep_);
    keep_->setChecked(model_.Keeping());
    clear_->setEnabled(!model_.Kept().Runs().empty());
}
