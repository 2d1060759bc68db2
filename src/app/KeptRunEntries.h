#pragma once

#include <QObject>

class QAction;
class QMenu;
class RunModel;
class TPlotChart;

// "Poprzednie przebiegi" in a chart's menu: "Zachowuj", which keeps each run
// a reset with another motion leaves, to be drawn under the present trace,
// and "Usuń zachowane". They show and change the run model's choice, so the
// same entries in another window show the same.
class KeptRunEntries : public QObject {
    Q_OBJECT

public:
    KeptRunEntries(RunModel& model, TPlotChart& chart, QObject* parent = nullptr);

    QMenu* Menu() const { return menu_; }
    QAction* KeepEntry() const { return keep_; }
    QAction* ClearEntry() const { return clear_; }

private:
    void ShowKeeping();

    RunModel& model_;
    QMenu* menu_ = nullptr;
    QAction* keep_ = nullptr;
    QAction* clear_ = nullptr;
};
