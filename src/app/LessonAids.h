#pragma once

#include "SetupControls.h"

#include <QObject>

class AnimationSaver;
class ChartMenu;
class GraphsWindow;
class LessonMaterial;
class QWidget;
class RunModel;
class ShowWindow;
class TApplication;
class TimeControl;
class TPlotChart;

// What the main window offers a lesson beyond its designed controls: the
// chart's menu, the lesson material, the show window, the graphs over time
// and saving the run as an animation. The window it serves hands it the run model, the time
// control, its chart and the controls a set-up is written into.
class LessonAids : public QObject {
    Q_OBJECT

public:
    LessonAids(RunModel& model, TimeControl& time, TPlotChart& chart, const SetupControls& controls,
               TApplication& application, QWidget& window);

    ChartMenu* Menu() const { return menu_; }
    LessonMaterial* Lesson() const { return lesson_; }
    // The window for a class, made when first asked for and then raised.
    ShowWindow* OpenShowWindow();
    ShowWindow* OpenedShowWindow() const { return show_; }
    void CloseShowWindow();
    // The graphs over time, made when first asked for and then raised.
    GraphsWindow* OpenGraphsWindow();
    GraphsWindow* OpenedGraphsWindow() const { return graphs_; }
    // "Zapisz animację…" from any chart's menu.
    AnimationSaver* Animation() const { return animation_; }

private:
    void WireMenu();

    RunModel& model_;
    TimeControl& time_;
    TPlotChart& chart_;
    QWidget& window_;
    ChartMenu* menu_ = nullptr;
    LessonMaterial* lesson_ = nullptr;
    ShowWindow* show_ = nullptr;
    GraphsWindow* graphs_ = nullptr;
    AnimationSaver* animation_ = nullptr;
};
