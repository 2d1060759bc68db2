#pragma once

#include "SetupControls.h"

#include <QObject>

class ChartMenu;
class GraphsWindow;
class LessonMaterial;
class QWidget;
class RunModel;
class Scene;
class ShowWindow;
class TApplication;
class TPlotChart;

// What the main window offers a lesson beyond its designed controls: the
// chart's menu, the arrows on the moving point, the lesson material and the
// show window. It follows the run model; the window it serves hands it the
// model, its chart and scene, and the controls a set-up is written into.
class LessonAids : public QObject {
    Q_OBJECT

public:
    LessonAids(RunModel& model, TPlotChart& chart, const Scene& scene,
               const SetupControls& controls, TApplication& application, QWidget& window);

    ChartMenu* Menu() const { return menu_; }
    LessonMaterial* Lesson() const { return lesson_; }
    // The window for a class, made when first asked for and then raised.
    ShowWindow* OpenShowWindow();
    ShowWindow* OpenedShowWindow() const { return show_; }
    void CloseShowWindow();
    // The graphs over time, made when first asked for and then raised.
    GraphsWindow* OpenGraphsWindow();
    GraphsWindow* OpenedGraphsWindow() const { return graphs_; }

signals:
    // Asked for from the show window and the graphs: the main window's
    // Start/Stop and Wyczyść.
    void StartStopRequested();
    void ClearRequested();
    // Asked for from a chart's menu, the show window or the graphs: a step
    // forwards or back, or the run shown at an instant, in quarters of a step
    // (the time bar, a click in a graph).
    void StepForwardRequested();
    void StepBackRequested();
    void InstantRequested(qint64 quarters);

private:
    void WireMenu();
    // Forwards a window's requests of the run to the main window.
    template <typename Window> void ForwardRequests(Window* window);
    // The arrows for the run's present instant, on the main chart.
    void ShowVectors();

    RunModel& model_;
    TPlotChart& chart_;
    const Scene& scene_;
    QWidget& window_;
    ChartMenu* menu_ = nullptr;
    LessonMaterial* lesson_ = nullptr;
    ShowWindow* show_ = nullptr;
    GraphsWindow* graphs_ = nullptr;
};
