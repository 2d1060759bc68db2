#pragma once

#include "ChartItem.h"
#include "InkTrace.h"
#include "MotionStep.h"
#include "PredictionPen.h"
#include "RunState.h"
#include "Scene.h"
#include "TargetPicker.h"
#include "TraceTimeline.h"
#include "ViewRange.h"

#include <QLabel>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class RunModel;
class TPlotChart;

// One chart showing the run as one observer sees it: the scene's items on
// the chart, the trace up to the instant shown, the arrows on the moving
// point and the chart's description for a screen reader. The main window has
// one, seeing the run from the observer the run was reset with; the show
// window has one for each frame. Whatever a chart that follows the run shows
// of it is put here once, for all of them: so is the cover for a class's
// prediction, and the prediction drawn over it.
class RunView {
public:
    // The prediction's lines: a green far from the trace's red, the axes'
    // black and the arrows' colours, three layout pixels wide.
    static constexpr TColor PredictionColor = 0xFF00A030u;
    static constexpr std::uint8_t PredictionWidth = 3;

    // A view on `chart` of `model`'s run; with `observer`, always from that
    // frame, whatever observer the run has.
    RunView(TPlotChart& chart, RunModel& model, std::optional<Observer> observer = std::nullopt);
    ~RunView();
    RunView(const RunView&) = delete;
    RunView& operator=(const RunView&) = delete;

    TPlotChart& Chart() const { return chart_; }
    const Scene& Items() const { return scene_; }
    // The observer this view shows `run` for.
    Observer SeenFrom(const RunState& run) const { return observer_.value_or(run.observer); }
    // The instant shown: its time, its last step and the quarters beyond it.
    double Time() const { return time_; }
    std::int64_t Steps() const { return timeline_.Steps(); }
    int Quarter() const { return timeline_.Quarter(); }
    // The band that asks for the prediction over a covered chart.
    QLabel* CoverBand() const { return band_.data(); }
    // The band that tells a game of catch's outcome, once the run has reached it.
    QLabel* OutcomeBand() const { return outcome_.data(); }

    // Puts the scene's items on the chart for the run's start.
    void Build(const RunState& run);
    // The ranges and the axes' names for `observer`, with the origin in the
    // middle or in the corner: as designed, or as widely as the model's
    // choice of range has it. A reset follows, which lays the scene out for them.
    void SetView(Observer observer, bool centred);
    // The model's choice of range, taken during the run: the scales, and
    // everything drawn in the chart's pixels laid again for them. The caller
    // redraws.
    void ShowRange();
    // The start mark and the moving point shown or hidden.
    void SetPointShown(bool shown);
    // Back to the run's start: the items where they start, no trace.
    void Reset(const RunState& run);
    // The view laid out as the run has it (its observer's ranges, the origin,
    // the moving point), then back at its start.
    void Restart(const RunState& run);
    // The run `quarters` quarter steps from its start, however far from the
    // instant shown. Raises as the motion step does, the view as far as the
    // steps got.
    void GoTo(const RunState& run, std::int64_t quarters);
    // The run at any instant `time`, between the quarters too, as an
    // animation's frames fall.
    void GoToInstant(const RunState& run, double time);
    // The arrows the model's choice puts on the moving point at the instant
    // shown, over them the prediction, and the chart's description with them.
    void ShowArrows();
    // The description alone, for a change of how it reads (the tempo's decimals).
    void Describe();
    // The cover and the prediction as the model has them for this view's
    // frame. The caller redraws.
    void ShowCover();
    // The runs the model keeps, under the trace, in this view's frame, and
    // the legend that names them. The caller redraws.
    void ShowKept();
    // The other observer's ink, as the model has it on or off. The caller redraws.
    void ShowInk();
    // The game of catch's target, and its picking, as the model has them.
    // The caller redraws.
    void ShowTarget();
    // The other frame's red, lighter; green and blue apart, so that no smoothed
    // edge of a red text comes out in it.
    static constexpr TColor InkColor = 0xFFFF8FA0u;
    static constexpr TColor MarkColor = 0xFF203C8Cu; // the time marks and their numbers
    // The shades of the kept runs, each its own while kept: light, and apart
    // from the trace's red, the prediction's green and one another. In a game
    // of catch the greys go by age instead, as attempts do.
    static constexpr std::array<TColor, 5> KeptShades{0xFF8FB8E8u, 0xFFF0B070u, 0xFFC0A0E0u,
                                                      0xFF80CCC0u, 0xFFD0C080u};
    // In a game of catch the earlier attempts are grey, the oldest lightest.
    static constexpr std::array<TColor, 5> KeptGreys{0xFFD0D0D0u, 0xFFC0C0C0u, 0xFFB0B0B0u,
                                                     0xFFA0A0A0u, 0xFF909090u};
    // The catcher's ring, and the closest approach marked: an orange of its
    // own, apart from the arrows' brown and the kept runs' light orange.
    static constexpr TColor TargetColor = 0xFFF07000u;

private:
    // The run's start on the scene's items as they are: no trace, time 0.
    void Start(const RunState& run);
    // The half-width the model's choice gives the view of `run` at `time`;
    // none for the designed view.
    std::optional<double> RangeAt(const RunState& run, double time) const;
    // The chart's ranges for `halfWidth`, and the scene's scale for its next
    // build or reset.
    void SetRange(std::optional<double> halfWidth);
    // The range for `run`'s start, before its scene is built or reset.
    void StartRange(const RunState& run);
    // The same during the run: the frame's axes laid out again, and what
    // depends on the chart's pixels.
    void ChangeRange(std::optional<double> halfWidth);
    MotionInput InputFor(const RunState& run) const;
    // The descriptions of the view laid out for `run`, shown and covered.
    void DescribeViewOf(const RunState& run);
    // What follows the instant shown after a move: the fitted range, the ink.
    void Moved(const RunState& run);
    // The observer of the run the model has now.
    Observer ObserverNow() const;
    void Cover(Observer observer);
    void ShowKept(const RunState& run);
    // The ink from the run's start, kept as finely as the chart's pixels.
    void ResetInk(const RunState& run);
    bool InkSeen() const;
    // The marks at whole seconds on the trace in view, numbered as far
    // apart as their numbers need.
    void AddTimeMarks(std::vector<ChartItem>& overlay) const;
    void HidePointWhileCovered();
    // What is sized in the chart's pixels, for new ones: the bands, and the
    // target's ring and marks.
    void FitPixels(const RunState& run);
    // The cover's band and the outcome's, in one place: never both shown.
    void PlaceBands();
    // The bands' height for a width: what the longer of the texts shown needs.
    int BandHeight(int width) const;
    // The outcome's band as the game has it at the instant shown.
    void FollowOutcome();
    // The catcher's ring about `catcher`, in this chart's data.
    ChartItem RingAt(Vector2 catcher) const;
    // The catcher's ring where it turns with the disc, at the instant shown.
    void AddMovingTarget(std::vector<ChartItem>& overlay) const;
    // The ring where it stands still, and the closest approach marked once reached.
    void AddStillTarget(std::vector<ChartItem>& items) const;
    // What lies under the trace: the kept runs and the target's still parts.
    void LayUnder(const RunState& run);
    // The kept runs' legend and paths, where the target's outcome does not
    // lay them already.
    void ShowKeptBesideTarget(const RunState& run);
    // The kept runs' legend; false when there is nothing kept and nothing
    // under the trace, as designed.
    bool ShowKeptLegend(const RunState& run);
    // The `place`th kept run's colour, oldest first.
    TColor KeptShade(std::size_t place) const;
    // The place in O'x'y' under a click at `place` in this chart's data.
    void PickTarget(Vector2 place);
    // The prediction's strokes as chart lines.
    void TakePrediction(Observer observer);
    // How much of x and of y a pixel of the control spans.
    Vector2 DataPerPixel() const;
    // The chart's overlay: the prediction, the stroke being drawn, the arrows.
    void Overlay();

    TPlotChart& chart_;
    RunModel& model_;
    std::optional<Observer> observer_;
    Scene scene_;
    TraceTimeline timeline_;
    double time_ = 0.0;
    QString view_;        // the chart's description but for the time and the arrows
    QString coveredView_; // the same as a covered chart tells it
    // The view as last set: its observer, the origin in the middle or not,
    // and how far it reaches when widened.
    Observer viewObserver_ = Observer::Inertial;
    bool centred_ = false;
    std::optional<double> halfWidth_;
    bool pointShown_ = false;
    bool covered_ = false;
    Observer coverFor_ = Observer::Inertial; // the frame the cover was last laid for
    // The chart's children; gone already when the chart went first.
    QPointer<QLabel> band_;
    QPointer<QLabel> outcome_;
    QPointer<PredictionPen> pen_;
    QPointer<TargetPicker> picker_;
    std::vector<Vector2> drawing_;     // the stroke under the hand
    std::vector<ChartItem> predicted_; // every stroke as chart lines
    std::vector<ChartItem> arrows_;    // the arrows at the instant shown
    // Whether the outcome's band and description say it has been reached;
    // none when they are to be worked out again.
    std::optional<bool> outcomeSaid_;
    std::uint64_t saidThrow_ = 0; // of the throw told
    QString gameSaid_;            // the game as the chart's description tells it
    InkTrace ink_;
    bool inkOn_ = false;
    double stepSeconds_ = 0.1;
};
