#pragma once

#include "MotionStep.h"
#include "VectorArrows.h"

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
class TPlotChart;

// The program's entries in the chart's right-button menu, after the chart's
// own "Kopiuj wykres": the path's numbers and the set-up through the
// clipboard; which vectors are drawn on the moving point and at what scale
// (these only change what is drawn, the run goes on); the ready examples.
class ChartMenu : public QObject {
    Q_OBJECT

public:
    explicit ChartMenu(TPlotChart& chart, QObject* parent = nullptr);

    VectorChoice Vectors() const;
    // Seen from Oxy no fictitious force acts: its entries are off there.
    void SetObserver(Observer observer);

    QMenu* VectorsMenu() const { return vectorsMenu_; }
    QMenu* ScaleMenu() const { return scaleMenu_; }
    QAction* VectorEntry(VectorChoice::Vector vector) const { return vectorEntries_[vector]; }

    QMenu* PresetsMenu() const { return presetsMenu_; }
    QAction* CopyDataEntry() const { return copyData_; }
    QAction* CopySetupEntry() const { return copySetup_; }
    QAction* PasteSetupEntry() const { return pasteSetup_; }
    QAction* ShowWindowEntry() const { return showWindow_; }

signals:
    void VectorsChanged();
    void CopyDataChosen();
    void CopySetupChosen();
    void PasteSetupChosen();
    // The place of the example in Presets::All().
    void PresetChosen(int index);
    void ShowWindowChosen();

private:
    QMenu* AddSubmenu(const QString& title);
    void AddClipboardEntries();
    void AddVectorEntries();
    void AddScaleEntries();
    void AddPresetEntries();

    TPlotChart& chart_;
    QMenu* menu_;
    QMenu* vectorsMenu_ = nullptr;
    QMenu* scaleMenu_ = nullptr;
    QMenu* presetsMenu_ = nullptr;
    QAction* copyData_ = nullptr;
    QAction* copySetup_ = nullptr;
    QAction* pasteSetup_ = nullptr;
    QAction* showWindow_ = nullptr;
    std::array<QAction*, VectorChoice::Count> vectorEntries_{};
    QActionGroup* scales_ = nullptr;
};
