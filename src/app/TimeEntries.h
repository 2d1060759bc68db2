#pragma once

#include <QObject>

class QAction;
class QMenu;
class RadioSubmenu;
class RunModel;
class TimeControl;
class TPlotChart;

// "Czas" in a chart's menu: the tempo the run goes at, which the run model
// holds so that every window shows the same, and the time control's single
// steps forwards and back, with their keys.
class TimeEntries : public QObject {
    Q_OBJECT

public:
    TimeEntries(RunModel& model, TimeControl& time, TPlotChart& chart, QObject* parent = nullptr);

    QMenu* Menu() const { return menu_; }
    QMenu* TempoMenu() const;
    QAction* StepForwardEntry() const;
    QAction* StepBackEntry() const;

private:
    void ShowTempo();

    RunModel& model_;
    TimeControl& time_;
    QMenu* menu_ = nullptr;
    RadioSubmenu* tempos_ = nullptr;
};
