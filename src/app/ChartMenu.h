#pragma once

#include "RunState.h"
#include "VectorArrows.h"

#include <QObject>

class QAction;
class KeptRunEntries;
class PredictionEntries;
class QMenu;
class RadioSubmenu;
class RunModel;
class TargetEntries;
class TimeControl;
class TimeEntries;
class TPlotChart;
class VectorEntries;

// The program's entries in the main chart's right-button menu, after the
// chart's own "Kopiuj wykres": the path's numbers and the set-up through the
// clipboard; which vectors are drawn on the moving point and at what scale
// (these only change what is drawn, the run goes on); the ready examples;
// the time; the show window (F11) and the graphs (F9), whose entries are the
// actions that own those keys; the cover for a prediction of the path shown;
// the target of a game of catch.
class ChartMenu : public QObject {
    Q_OBJECT

public:
    ChartMenu(RunModel& model, TimeControl& time, TPlotChart& chart, QObject* parent = nullptr);

    VectorChoice Vectors() const;
    QMenu* VectorsMenu() const;
    QMenu* ScaleMenu() const;
    QAction* VectorEntry(VectorChoice::Vector vector) const;

    QMenu* PresetsMenu() const { return presetsMenu_; }
    QAction* CopyDataEntry() const { return copyData_; }
    QAction* CopySetupEntry() const { return copySetup_; }
    QAction* PasteSetupEntry() const { return pasteSetup_; }
    QAction* AnimationEntry() const { return animation_; }
    QAction* ShowWindowEntry() const { return showWindow_; }
    QAction* GraphsEntry() const { return graphs_; }
    TimeEntries* Time() const { return time_; }
    PredictionEntries* Prediction() const { return prediction_; }
    KeptRunEntries* KeptRuns() const { return kept_; }
    QAction* InkEntry() const { return ink_; }
    QAction* TimeMarksEntry() const { return marks_; }
    RadioSubmenu* Ranges() const { return ranges_; }
    TargetEntries* Target() const { return target_; }

signals:
    void CopyDataChosen();
    void CopySetupChosen();
    void PasteSetupChosen();
    // The place of the example in Presets::All().
    void PresetChosen(int index);

private:
    void AddClipboardEntries();
    void AddPresetEntries();
    void AddWindowEntries();

    RunModel& model_;
    TPlotChart& chart_;
    QMenu* menu_;
    VectorEntries* vectors_ = nullptr;
    TimeEntries* time_ = nullptr;
    PredictionEntries* prediction_ = nullptr;
    KeptRunEntries* kept_ = nullptr;
    QAction* ink_ = nullptr;
    QAction* marks_ = nullptr;
    RadioSubmenu* ranges_ = nullptr;
    TargetEntries* target_ = nullptr;
    QMenu* presetsMenu_ = nullptr;
    QAction* copyData_ = nullptr;
    QAction* copySetup_ = nullptr;
    QAction* pasteSetup_ = nullptr;
    QAction* animation_ = nullptr;
    QAction* showWindow_ = nullptr;
    QAction* graphs_ = nullptr;
};
