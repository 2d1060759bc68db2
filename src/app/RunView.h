#pragma once

#include "MotionStep.h"
#include "RunState.h"
#include "Scene.h"
#include "TraceTimeline.h"

#include <QString>

#include <cstdint>
#include <optional>

class RunModel;
class TPlotChart;

// One chart showing the run as one observer sees it: the scene's items on
// the chart, the trace up to the instant shown, the arrows on the moving
// point and the chart's description for a screen reader. The main window has
// one, seeing the run from the observer the run was reset with; the show
// window has one for each frame. Whatever a chart that follows the run shows
// of it is put here once, for all of them.
class RunView {
public:
    // A view on `chart`; with `observer`, always from that frame, whatever
    // observer the run has.
    explicit RunView(TPlotChart& chart, std::optional<Observer> observer = std::nullopt);

    TPlotChart& Chart() const { return chart_; }
    const Scene& Items() const { return scene_; }
    // The observer this view shows `run` for.
    Observer SeenFrom(const RunState& run) const { return observer_.value_or(run.observer); }
    // The instant shown: its time, its last step and the quarters beyond it.
    double Time() const { return time_; }
    std::int64_t Steps() const { return timeline_.Steps(); }
    int Quarter() const { return timeline_.Quarter(); }

    // Puts the scene's items on the chart for the run's start.
    void Build(const RunState& run);
    // The ranges and the axes' names for `observer`, with the origin in the
    // middle or in the corner.
    void SetView(Observer observer, bool centred);
    // The start mark and the moving point shown or hidden.
    void SetPointShown(bool shown);
    // Back to the run's start: the items where they start, no trace.
    void Reset(const RunState& run);
    // The run `quarters` quarter steps from its start, however far from the
    // instant shown. Raises as the motion step does, the view as far as the
    // steps got.
    void GoTo(const RunState& run, std::int64_t quarters);
    // The arrows the model's choice puts on the moving point at the instant
    // shown, and the chart's description with them.
    void ShowArrows(const RunModel& model);
    // The description alone, for a change of how it reads (the tempo's decimals).
    void Describe(const RunModel& model);

private:
    MotionInput InputFor(const RunState& run) const;

    TPlotChart& chart_;
    std::optional<Observer> observer_;
    Scene scene_;
    TraceTimeline timeline_;
    double time_ = 0.0;
    QString view_; // the chart's description but for the time and the arrows
};
