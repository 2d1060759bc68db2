#include "ChartMenu.h"

#include "Presets.h"
#include "TPlotChart.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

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
constexpr double DefaultScale = 1.0;

} // namespace

ChartMenu::ChartMenu(TPlotChart& chart, QObject* parent)
    : QObject(parent), chart_(chart), menu_(chart.ContextMenu()) {
    menu_->setToolTipsVisible(true);
    AddClipboardEntries();
    menu_->addSeparator();
    AddVectorEntries();
    AddScaleEntries();
    AddPresetEntries();
    menu_->addSeparator();
    showWindow_ = menu_->addAction(QStringLiteral("Pokaz: oba układy (F11)"), this,
                                   &ChartMenu::ShowWindowChosen);
    SetObserver(Observer::Inertial);
}

QMenu* ChartMenu::AddSubmenu(const QString& title) {
    auto* submenu = new QMenu(title, menu_);
    submenu->setAccessibleName(title);
    submenu->setToolTipsVisible(true);
    // A popup is a window of its own and does not take the chart's font.
    connect(menu_, &QMenu::aboutToShow, submenu,
            [this, submenu] { submenu->setFont(chart_.font()); });
    menu_->addMenu(submenu);
    return submenu;
}

void ChartMenu::AddClipboardEntries() {
    copyData_ =
        menu_->addAction(QStringLiteral("Kopiuj dane (tabela)"), this, &ChartMenu::CopyDataChosen);
    copySetup_ =
        menu_->addAction(QStringLiteral("Kopiuj ustawienia"), this, &ChartMenu::CopySetupChosen);
    pasteSetup_ =
        menu_->addAction(QStringLiteral("Wklej ustawienia"), this, &ChartMenu::PasteSetupChosen);
}

void ChartMenu::AddPresetEntries() {
    presetsMenu_ = AddSubmenu(QStringLiteral("Przykłady"));
    int index = 0;
    for (const Preset& preset : Presets::All()) {
        QAction* entry = presetsMenu_->addAction(preset.name);
        entry->setToolTip(preset.toolTip);
        connect(entry, &QAction::triggered, this, [this, index] { emit PresetChosen(index); });
        ++index;
    }
}

void ChartMenu::AddVectorEntries() {
    vectorsMenu_ = AddSubmenu(QStringLiteral("Wektory"));
    for (int v = 0; v < VectorChoice::Count; ++v) {
        const auto vector = static_cast<VectorChoice::Vector>(v);
        QAction* entry = vectorsMenu_->addAction(VectorArrows::LookOf(vector).name);
        entry->setCheckable(true);
        connect(entry, &QAction::toggled, this, &ChartMenu::VectorsChanged);
        vectorEntries_[vector] = entry;
    }
}

void ChartMenu::AddScaleEntries() {
    scaleMenu_ = AddSubmenu(QStringLiteral("Skala wektorów"));
    scales_ = new QActionGroup(scaleMenu_);
    scales_->setExclusive(true);
    for (const ScaleEntry& entry : ScaleEntries) {
        QAction* action = scaleMenu_->addAction(QString::fromUtf16(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.scale == DefaultScale);
        action->setData(entry.scale);
        scales_->addAction(action);
    }
    connect(scales_, &QActionGroup::triggered, this, &ChartMenu::VectorsChanged);
}

VectorChoice ChartMenu::Vectors() const {
    VectorChoice choice;
    for (int v = 0; v < VectorChoice::Count; ++v)
        choice.shown[v] = vectorEntries_[v]->isChecked();
    if (const QAction* checked = scales_->checkedAction())
        choice.scale = checked->data().toDouble();
    return choice;
}

void ChartMenu::SetObserver(Observer observer) {
    const bool forces = observer == Observer::Rotating;
    for (int v = 0; v < VectorChoice::Count; ++v) {
        const auto vector = static_cast<VectorChoice::Vector>(v);
        if (!VectorArrows::LookOf(vector).force)
            continue;
        vectorEntries_[vector]->setEnabled(forces);
        // An enabled entry says all in its name; a tooltip would only repeat
        // it over the entry below.
        vectorEntries_[vector]->setToolTip(forces ? QString() : NoForcesInOxy);
    }
}
