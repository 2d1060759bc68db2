#pragma once

#include "ChartTypes.h"
#include "RememberedSize.h"
#include "RunState.h"
#include "RunView.h"
#include "ShowLayout.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QSlider;
class PredictionEntries;
class TimeBarStyle;
class RunModel;
class TimeControl;
class TPlotChart;

// The window for showing to a class: both frames side by side, as large as
// the screen allows. It follows the run model on every tick: the same
// parameters, instant and options, each chart moved by the motion step for
// its own observer, whatever observer the main window has chosen. Closing it
// changes nothing in the run. Its keys and its time bar move the run's time
// through the time control.
class ShowWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own over `mainWindow`, whose look it takes; the charts'
    // margins in `windColor`. `graphs` opens the graphs over time (F9).
    ShowWindow(RunModel& model, TimeControl& time, QWidget& mainWindow, TColor windColor,
               QAction* graphs);

    // Full screen, with the charts as the main window's would be after the
    // same run; on a screen beside the main window's where there is one. An
    // open one is raised.
    void Open();
    // Moves the window to `screen`, full screen or centred as it is.
    void MoveToScreen(QScreen* screen);
    // A screen is going away: a window on it moves to one that remains.
    void ScreenRemoved(QScreen* screen);

    TPlotChart* Chart(Observer observer) const { return &SideOf(observer).view->Chart(); }
    QLabel* Title(Observer observer) const { return SideOf(observer).title; }
    QLabel* TimeLabel() const { return timeLabel_; }
    QSlider* TimeBar() const { return bar_; }
    // The band that asks the class for its prediction over the covered chart.
    QWidget* Cover() const;
    QAction* CoverEntry() const;
    // The chart menus' "Ekran" submenus, one a chart.
    QMenu* ScreenMenu(Observer observer) const { return SideOf(observer).screens; }

signals:
    // "Zapisz animację…" chosen in the menu of `observer`'s chart.
    void AnimationWanted(Observer observer);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One frame's half of the window: its chart, seeing the run from that
    // frame, and the title over it.
    struct Side {
        Observer observer = Observer::Inertial;
        std::optional<RunView> view;
        QLabel* title = nullptr;
        QMenu* screens = nullptr;
    };
    Side& SideOf(Observer observer) { return sides_[static_cast<int>(observer)]; }
    const Side& SideOf(Observer observer) const { return sides_[static_cast<int>(observer)]; }

    void CreateSide(Side& side, Observer observer, const QString& title);
    void AddKeys();
    // The run, followed: a reset to time 0; a move to another instant,
    // however far; the arrows on the moving point changed.
    void FollowReset();
    void FollowStep();
    // Opened again on the run it closed on: each side from where it stood.
    void CatchUp();
    void FollowVectors();
    void AddMenuEntries(Side& side);
    void AddOxyCoverEntry(QMenu& menu);
    // The entries for the prediction drawn over `observer`'s chart.
    PredictionEntries& PredictionOn(Observer observer) const {
        return observer == Observer::Rotating ? *prediction_ : *oxyCover_;
    }
    void ListScreens(QMenu& menu);
    // The screen for the show among `screens`; none for none.
    QScreen* PickScreen(const QList<QScreen*>& screens) const;
    // The screen chosen under "Ekran" while it is there, or the rule's.
    QScreen* ScreenForShow() const;
    void ToggleFullScreen();
    void LeaveFullScreenOrClose();
    void EnterFullScreen(QScreen* screen);
    // The framed window's size, as it leaves that state, for its next time.
    void KeepFramedSize();
    // A framed window centred on `screen`.
    void ShowNormalOn(QScreen* screen);
    void PlaceTime();
    // `show` on each side's view, and the charts redrawn.
    void FollowEachSide(void (RunView::*show)());
    void ResetSide(Side& side);
    // The side at the run's instant, however far from where it stood.
    void MoveSide(Side& side);
    // Arrows, picture and description for the side's present instant.
    void DrawSide(Side& side);
    // The time shown in the label and on the bar.
    void WriteTime();
    void FollowOnBar(double time);
    // Ten seconds of the run, the shortest the bar spans.
    static constexpr std::int64_t MinimumBarSteps = 100;

    RunModel& model_;
    TimeControl& time_;
    QWidget& mainWindow_;
    TColor windColor_;
    QAction* graphs_;
    std::array<Side, 2> sides_;
    QLabel* timeLabel_ = nullptr;
    QSlider* bar_ = nullptr;
    TimeBarStyle* barStyle_ = nullptr;
    QPointer<QScreen> chosenScreen_; // chosen under "Ekran"; none until then
    QRect timeBand_;                 // where the layout puts the time
    int longTimeWidth_ = 0;          // what a long time needs of it, in the label's font
    PredictionEntries* prediction_ = nullptr;
    PredictionEntries* oxyCover_ = nullptr;
    // The size the window has when framed: the box's, unless the user gave
    // it another, and no larger than the screen it comes back to.
    RememberedSize normalSize_{QSize(ShowLayout::BoxWidth, ShowLayout::BoxHeight)};
    bool built_ = false;     // the scenes' items are on the charts
    bool following_ = false; // and kept in step with the main window
    // The reset the sides last followed; none before the first.
    std::optional<std::uint64_t> followedReset_;
};
