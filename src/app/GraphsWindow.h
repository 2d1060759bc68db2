#pragma once

#include "ChartTypes.h"
#include "GraphSamples.h"
#include "RangeGrowth.h"
#include "RememberedSize.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QCloseEvent;
class QLabel;
class RunModel;
class TimeControl;
class TPlotChart;

// The graphs over time: how far the point is from the origin, how fast it
// goes and where it lies, in both frames, against the run's time, with the
// instant shown marked by a cursor. The distance is the same for both
// observers; the speed and the direction are not, and the graphs show by how
// much. The window follows the run model while it is open and keeps nothing
// while closed; opened, it takes the whole run so far.
class GraphsWindow : public QWidget {
    Q_OBJECT

public:
    enum Graph { Distance, Speed, Angle, GraphCount };

    // A window of its own over `mainWindow`, whose look it takes; the
    // charts' margins in `windColor`. `showWindow` opens the show window (F11).
    GraphsWindow(RunModel& model, TimeControl& time, QWidget& mainWindow, TColor windColor,
                 QAction* showWindow);

    // Shows the window with the run so far; an open one is raised.
    void Open();

    TPlotChart* Chart(Graph graph) const { return charts_[graph]; }
    QAction* CopyAllEntry(Graph graph) const { return copyAll_[graph]; }
    // The three graphs as one picture, top to bottom, as shown.
    QImage AllGraphs() const;
    // The instants kept for the graphs: none while the window is closed.
    std::size_t SampleCount() const;
    // The values at the cursor, as the window's description reads them.
    QString CursorText() const;

    // The colours of the curves: the distance, and each frame's.
    static constexpr TColor DistanceColor = 0xFF006E6Eu;
    static constexpr TColor InertialColor = 0xFF1F4FD0u;
    static constexpr TColor RotatingColor = 0xFFD02020u;
    static constexpr TColor CursorColor = 0xFF808080u;
    // The size it opens at where the screen holds it.
    static constexpr QSize OpeningSize{640, 720};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A click or a drag in a graph, with the run stopped, moves the run there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPlotChart* CreateChart(Graph graph, const QString& title, const QString& name);
    void AddKeys();
    void CopyAll();
    // The run followed: from its start again, or to another instant.
    void FollowReset();
    void FollowStep();
    // Samples and curves for the run as the model has it, from nothing.
    void TakeRun();
    // The curves from sample `from` on, the ranges grown to hold them.
    void AddSamples(std::size_t from);
    void GrowRanges(const GraphSample& sample);
    void ShowRanges();
    // The curves again from the first sample, the ranges as they stand.
    void LayCurves();
    // The left rims wide enough for the widest number on any scale.
    void FitRims();
    // The words for values too large to draw, over the chart's plotting area.
    void PlaceOverflowNote(const TPlotChart& chart);
    void ShowLegends();
    void FitMinimumSize();
    // O'x'y' covered or uncovered in the show window: its curves go or come.
    void FollowCover();
    void ShowCursor();
    void RedrawAll();
    // The run's step nearest the time under `column` of a chart's control.
    std::optional<std::int64_t> StepAt(const TPlotChart& chart, int column) const;

    RunModel& model_;
    TimeControl& time_;
    QAction* showWindow_;
    std::array<TPlotChart*, GraphCount> charts_{};
    std::array<QAction*, GraphCount> copyAll_{};
    std::optional<GraphSamples> samples_;
    RememberedSize size_{OpeningSize};
    double timeEnd_ = 10.0;
    // The value axes, grown with every sample since the run's start and
    // never shrunk by going back: with O'x'y''s values, and with Oxy's
    // alone for while O'x'y' is covered, so that a cover neither gives the
    // answer away nor takes back what the axes grew to.
    struct Ranges {
        std::array<RangeGrowth::Span, GraphCount> spans{};
        // Whether a graph had a value too large to draw.
        std::array<bool, GraphCount> overflowed{};
    };
    static void Grow(Ranges& ranges, const GraphSample& sample, double rotatingSpeed,
                     double rotatingAngle);
    const Ranges& ShownRanges() const;
    Ranges bothFrames_;
    Ranges inertialOnly_;
    std::array<RangeGrowth::Span, GraphCount> fittedSpans_{}; // the spans the rims fit
    // The words for a graph's values too large to draw.
    std::array<QLabel*, GraphCount> overflowNotes_{};
    QLabel* coverNote_ = nullptr;
};
