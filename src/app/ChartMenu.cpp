/*
 * Fills the chart's own context menu with the program's entries and keeps pointers to them for the
 * accessors. Entries appear in the order the constructor adds them, so moving a call moves its
 * entry. The copy, paste and preset entries only emit signals, and the animation and window
 * entries are bare actions reached through their accessors, so their work is done by whoever
 * connects to them.
 */
#include "ChartMenu.h"

#include "ChartSubmenu.h"
#include "KeptRunEntries.h"
#include "OverlayEntries.h"
#include "PredictionEntries.h"
#include "Presets.h"
#include "RangeEntries.h"
#include "RunModel.h"
#include "TPlotChart.h"
#include "TargetEntries.h"
#include "TimeEntries.h"
#include "VectorEntries.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

ChartMenu::ChartMenu(RunModel& model, TimeControl& time, TPlotChart& chart, QObject* parent)
    : QObject(parent), model_(model), chart_(chart), menu_(chart.ContextMenu()) {
    // QMenu shows no tooltips of its actions by default, and the animation entry has one.
    menu_->setToolTipsVisible(true);
    AddClipboardEntries();
    menu_->addSeparator();
    vectors_ = new VectorEntries(model_, chart_, this);
    AddPresetEntries();
    // F4: a key no field takes for typing, unlike P.
    prediction_ =
        new PredictionEntries(model_, std::nullopt, QKeySequence(Qt::Key_F4), *chart_.window());
    prediction_->AddTo(*menu_);
    kept_ = new KeptRunEntries(model_, chart_, this);
    ink_ = AddInkEntry(*menu_, model_);
    marks_ = AddTimeMarksEntry(*menu_, model_);
    ranges_ = AddRangeEntries(*menu_, model_, chart_);
    target_ = new TargetEntries(*menu_, model_, chart_);
    menu_->addSeparator();
    time_ = new TimeEntries(model_, time, chart_, this);
    AddWindowEntries();
    // The observer changes only with a reset.
    vectors_->SetObserver(model_.State().observer);
    // The call above serves the observer at the start, this connection the later ones. With `this`
    // as its context it ends together with this object.
    connect(&model_, &RunModel::WasReset, this,
            [this] { vectors_->SetObserver(model_.State().observer); });
}

void ChartMenu::AddClipboardEntries() {
    copyData_ =
        menu_->addAction(QStringLiteral("Kopiuj dane (tabela)"), this, &ChartMenu::CopyDataChosen);
    copySetup_ =
        menu_->addAction(QStringLiteral("Kopiuj ustawienia"), this, &ChartMenu::CopySetupChosen);
    pasteSetup_ =
        menu_->addAction(QStringLiteral("Wklej ustawienia"), this, &ChartMenu::PasteSetupChosen);
    animation_ = menu_->addAction(QStringLiteral("Zapisz animację…"));
    animation_->setToolTip(QStringLiteral("Ruch jako animowany GIF albo klatki PNG, do "
                                          "prezentacji i na platformę szkolną."));
}

void ChartMenu::AddWindowEntries() {
    const auto add = [this](const QString& text, Qt::Key key) {
        QAction* entry = menu_->addAction(text);
        entry->setShortcut(QKeySequence(key));
        // A held key would otherwise trigger the entry over and over.
        entry->setAutoRepeat(false);
        return entry;
    };
    showWindow_ = add(QStringLiteral("Pokaz: oba układy"), Qt::Key_F11);
    graphs_ = add(QStringLiteral("Wykresy w czasie"), Qt::Key_F9);
}

void ChartMenu::AddPresetEntries() {
    presetsMenu_ = AddChartSubmenu(*menu_, QStringLiteral("Przykłady"), chart_);
    int index = 0;
    for (const Preset& preset : Presets::All()) {
        QAction* entry = presetsMenu_->addAction(preset.name);
        entry->setToolTip(preset.toolTip);
        // The index is captured by value, so the first entry keeps 0 and the second 1 while the
        // counter moves on. A reference would outlive the local it refers to.
        connect(entry, &QAction::triggered, this, [this, index] { emit PresetChosen(index); });
        ++index;
    }
}

// Read from the model, which holds the choice, rather than from the entries' check marks.
VectorChoice ChartMenu::Vectors() const {
    return model_.Vectors();
}

QMenu* ChartMenu::VectorsMenu() const {
    return vectors_->VectorsMenu();
}

QMenu* ChartMenu::ScaleMenu() const {
    return vectors_->ScaleMenu();
}

QAction* ChartMenu::VectorEntry(VectorChoice::Vector vector) const {
    return vectors_->VectorEntry(vector);
}
