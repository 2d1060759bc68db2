#pragma once

#include <QObject>

class QAction;
class QMenu;
class RadioSubmenu;
class RunModel;
class TPlotChart;

// "Czas" in a chart's menu: the tempo the run goes at, which the run model
// holds so that every window shows the same, and single steps forwards and
// back, which the window that runs the motion carries out.
class TimeEntries : public QObject {
    Q_OBJECT

public:
    TimeEntries(RunModel& model, TPlotChart& chart, QObject* parent = nullptr);

    QMenu* Menu() const { return menu_; }
    QMenu* TempoMenu() const;
    QAction* StepForwardEntry() const { return forward_; }
    QAction* StepBackEntry() const { return back_; }

    // The tempo entries' texts and quarters of a step a tick, slowest first.
    struct Tempo {
        const char16_t* text;
        int quarters;
    };
    static const Tempo* Tempos();
    static constexpr int TempoCount = 5;
    // "×¼" for a tempo of one quarter a tick; empty for none of the entries'.
    static QString TempoText(int quarters);

signals:
    void StepForwardChosen();
    void StepBackChosen();

private:
    void ShowTempo();

    RunModel& model_;
    QMenu* menu_ = nullptr;
    RadioSubmenu* tempos_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* back_ = nullptr;
};
