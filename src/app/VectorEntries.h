#pragma once

#include "RunState.h"
#include "VectorArrows.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class RadioSubmenu;
class RunModel;
class TPlotChart;

// "Wektory" and "Skala wektorów" in a chart's menu: which arrows the moving
// point carries and how long they are. They show the run model's choice and
// change it, so that the same entries in another window show the same
// choice; a choice only changes what is drawn, the run goes on.
class VectorEntries : public QObject {
    Q_OBJECT

public:
    VectorEntries(RunModel& model, TPlotChart& chart, QObject* parent = nullptr);

    QMenu* VectorsMenu() const { return vectorsMenu_; }
    QMenu* ScaleMenu() const;
    QAction* VectorEntry(VectorChoice::Vector vector) const { return vectorEntries_[vector]; }
    // Seen from Oxy no fictitious force acts: its entries are off there.
    void SetObserver(Observer observer);

private:
    void AddVectorEntries(TPlotChart& chart);
    void AddScaleEntries(TPlotChart& chart);
    // The entries' choice, for the model.
    VectorChoice Chosen() const;
    void ShowChoice(const VectorChoice& choice);

    RunModel& model_;
    QMenu* vectorsMenu_ = nullptr;
    std::array<QAction*, VectorChoice::Count> vectorEntries_{};
    RadioSubmenu* scales_ = nullptr;
};
