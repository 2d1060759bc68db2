/*
 * Keeps a chart's vector and scale entries in step with the run model. Any toggle or chosen scale
 * gathers the whole choice from the entries with Chosen and hands it to the model, and
 * VectorsChanged brings the model's choice back through ShowChoice. SetObserver only enables or
 * disables the force entries and leaves the choice alone.
 */
#include "VectorEntries.h"

#include "ChartSubmenu.h"
#include "RadioSubmenu.h"
#include "RunModel.h"
#include "TPlotChart.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <vector>

namespace {

const QString NoForcesInOxy = QStringLiteral("W układzie inercjalnym nie ma sił bezwładności");

struct ScaleEntry {
    const char16_t* text;
    double scale;
};
constexpr std::array<ScaleEntry, 5> ScaleEntries{{
    {u"×¼", 0.25},
    {u"×½", 0.5},
    {u"×1", 1.0},
    {u"×2", 2.0},
    {u"×4", 4.0},
}};

} // namespace

VectorEntries::VectorEntries(RunModel& model, TPlotChart& chart, QObject* parent)
    : QObject(parent), model_(model) {
    // Both sets of entries must exist before ShowChoice, which goes through them all.
    AddVectorEntries(chart);
    AddScaleEntries(chart);
    ShowChoice(model_.Vectors());
    connect(&model_, &RunModel::VectorsChanged, this, [this] { ShowChoice(model_.Vectors()); });
}

void VectorEntries::AddVectorEntries(TPlotChart& chart) {
    vectorsMenu_ = AddChartSubmenu(*chart.ContextMenu(), QStringLiteral("Wektory"), chart);
    for (int v = 0; v < VectorChoice::Count; ++v) {
        const auto vector = static_cast<VectorChoice::Vector>(v);
        QAction* entry = vectorsMenu_->addAction(VectorArrows::LookOf(vector).name);
        entry->setCheckable(true);
        // toggled also fires when code changes the check mark, which is why ShowChoice blocks it.
        connect(entry, &QAction::toggled, this, [this] { model_.SetVectors(Chosen()); });
        vectorEntries_[vector] = entry;
    }
}

void VectorEntries::AddScaleEntries(TPlotChart& chart) {
    std::vector<RadioSubmenu::Entry> entries;
    entries.reserve(ScaleEntries.size());
    for (const ScaleEntry& entry : ScaleEntries)
        entries.push_back({QString::fromUtf16(entry.text), entry.scale});
    scales_ =
        new RadioSubmenu(*chart.ContextMenu(), QStringLiteral("Skala wektorów"), chart, entries);
    connect(scales_, &RadioSubmenu::Chosen, this, [this] { model_.SetVectors(Chosen()); });
}

QMenu* VectorEntries::ScaleMenu() const {
    return scales_->Menu();
}

VectorChoice VectorEntries::Chosen() const {
    VectorChoice choice;
    for (int v = 0; v < VectorChoice::Count; ++v)
        choice.shown[v] = vectorEntries_[v]->isChecked();
    // With no scale checked, the choice keeps the scale a new VectorChoice starts with.
    if (const QVariant checked = scales_->Checked(); checked.isValid())
        choice.scale = checked.toDouble();
    return choice;
}

void VectorEntries::ShowChoice(const VectorChoice& choice) {
    // Shown, not chosen: the model has it already.
    for (int v = 0; v < VectorChoice::Count; ++v) {
        // Unblocked, the first entry changed would send the model a choice mixed from its new mark
        // and the old marks of the entries after it.
        const QSignalBlocker quiet(vectorEntries_[v]);
        vectorEntries_[v]->setChecked(choice.shown[v]);
    }
    scales_->Show(choice.scale);
}

void VectorEntries::SetObserver(Observer observer) {
    const bool forces = observer == Observer::Rotating;
    for (int v = 0; v < VectorChoice::Count; ++v) {
        const auto vector = static_cast<VectorChoice::Vector>(v);
        if (!VectorArrows::LookOf(vector).force)
            continue;
        // A disabled entry keeps its check mark, so the forces chosen before are still chosen when
        // the observer turns again.
        vectorEntries_[vector]->setEnabled(forces);
        // An enabled entry says all in its name; a tooltip would only repeat
        // it over the entry below.
        vectorEntries_[vector]->setToolTip(forces ? QString() : NoForcesInOxy);
    }
}
