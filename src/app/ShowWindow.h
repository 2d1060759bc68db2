#pragma once

#include "ChartTypes.h"
#include "MotionStep.h"
#include "Scene.h"
#include "ShowLayout.h"
#include "TraceTimeline.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QScreen;
class QSlider;
class TimeBarStyle;
class RunModel;
class TPlotChart;

// The window for showing to a class: both frames side by side, as large as
// the screen allows. It follows the run model on every tick: the same
// parameters, instant and options, each chart moved by the motion step for
// its own observer, whatever observer the main window has chosen. Closing it
// changes nothing in the run. It asks the main window for Start/Stop and
// Wyczyść, which it does not own.
class ShowWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over `mainWindow`, whose look it takes; the charts'
    // margins in `windColor`.
    ShowWindow(RunModel& model, QWidget& mainWindow, TColor windColor);

    // Full screen, with the charts as the main window's would be after the
    // same run; on a screen beside the main window's where there is one. An
    // open one is raised.
    void Open();
    // Moves the window to `screen`, full screen or centred as it is.
    void MoveToScreen(QScreen* screen);
    // A screen is going away: a window on it moves to one that remains.
    void ScreenRemoved(QScreen* screen);

    TPlotChart* Chart(Observer observer) const { return Side(observer).chart; }
    QLabel* Title(Observer observer) const { return Side(observer).title; }
    QLabel* TimeLabel() const { return time_; }
    QSlider* TimeBar() const { return bar_; }
    QWidget* Cover() const { return cover_; }
    QAction* CoverEntry() const { return coverEntry_; }
    // The chart menus' "Ekran" submenus, one a chart.
    QMenu* ScreenMenu(Observer observer) const { return Side(observer).screens; }

signals:
    // F5 and F6, as in the main window.
    void StartStopRequested();
    void ClearRequested();
    // A step forwards or back, or the run shown at an instant of the time
    // bar, in quarters of a step.
    void StepForwardRequested();
    void StepBackRequested();
    void InstantRequested(qint64 quarters);
    // F9 and the menus' entry: the graphs over time.
    void GraphsRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Frame {
        Observer observer = Observer::Inertial;
        TPlotChart* chart = nullptr;
        QLabel* title = nullptr;
        QMenu* screens = nullptr;
        Scene scene;
        TraceTimeline timeline;
        double time = 0.0;
        QString view; // the chart's description but for the time
    };
    Frame& Side(Observer observer) { return sides_[static_cast<int>(observer)]; }
    const Frame& Side(Observer observer) const { return sides_[static_cast<int>(observer)]; }

    void CreateSide(Frame& side, Observer observer, const QString& title);
    void AddKeys();
    // The run, followed: a reset to time 0; a move to another instant,
    // however far; the arrows on the moving point changed.
    void FollowReset();
    void FollowStep();
    void FollowVectors();
    void AddMenuEntries(Frame& side);
    void ListScreens(QMenu& menu);
    // The screen for the show among `screens`; none for none.
    QScreen* PickScreen(const QList<QScreen*>& screens) const;
    QScreen* ScreenForShow() const;
    void ToggleFullScreen();
    void LeaveFullScreenOrClose();
    void EnterFullScreen(QScreen* screen);
    // A framed window centred on `screen`.
    void ShowNormalOn(QScreen* screen);
    void PlaceTime();
    void ShowCover(bool shown);
    void PlaceCover();
    void ResetSide(Frame& side);
    MotionInput InputFor(const Frame& side) const;
    // The side at the run's instant, however far from where it stood.
    void ShowInstant(Frame& side);
    // Arrows, picture and description for the side's present instant.
    void ShowSide(Frame& side);
    void ShowTime();
    void ShowBar(double time);
    // Ten seconds of the run, the shortest the bar spans.
    static constexpr std::int64_t MinimumBarSteps = 100;

    RunModel& model_;
    QWidget& mainWindow_;
    TColor windColor_;
    std::array<Frame, 2> sides_;
    QLabel* time_ = nullptr;
    QSlider* bar_ = nullptr;
    TimeBarStyle* barStyle_ = nullptr;
    QRect timeBand_;        // where the layout puts the time
    int longTimeWidth_ = 0; // what a long time needs of it, in the label's font
    QWidget* cover_ = nullptr;
    QAction* coverEntry_ = nullptr;
    // The size the window has when not full screen: the box's, unless the
    // user gave it another.
    QSize normalSize_{ShowLayout::BoxWidth, ShowLayout::BoxHeight};
    bool built_ = false;     // the scenes' items are on the charts
    bool following_ = false; // and kept in step with the main window
};
