#pragma once

#include "ChartTypes.h"
#include "RunState.h"
#include "RunView.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class RunModel;
class TPlotChart;

// The frames of an animation of the run as the model has it, drawn again
// off screen at each frame's instant: one chart, or both frames side by
// side as the show window lays them out with their titles and the time.
// Each frame shows everything that is on for the charts at that instant:
// the point, the trace up to it, the arrows, the prediction, the kept runs,
// the ink, the marks, the target. The charts on screen are not touched.
class AnimationFrames {
public:
    enum class Picture { Chart, BothFrames };
    struct Look {
        Picture picture = Picture::BothFrames;
        // The one chart's observer: fixed, or the run's when none.
        std::optional<Observer> observer;
        QSize size{960, 540};
        // For one chart at its own size and zoom, as on screen; otherwise
        // as large as the frame holds.
        bool ownSize = false;
        double ownZoom = 1.0;
        QFont font;         // the window's
        TColor windColor{}; // the charts' margins
        QColor background;  // the frame around the charts
        QColor text;        // the titles and the time
        QString titles[2];  // over Oxy and over O'x'y', side by side
        // The tempo the animation plays the run at, as the time beneath
        // the charts tells it.
        int tempo = RunState::QuartersPerStep;
    };

    AnimationFrames(RunModel& model, const Look& look);
    ~AnimationFrames();
    AnimationFrames(const AnimationFrames&) = delete;
    AnimationFrames& operator=(const AnimationFrames&) = delete;

    QSize Size() const { return look_.size; }
    const Look& Looks() const { return look_; }
    // The frame at `time` seconds of the run. Instants come in any order,
    // forwards being the cheapest.
    QImage At(double time);

private:
    struct Chart {
        std::unique_ptr<TPlotChart> chart;
        std::unique_ptr<RunView> view;
        QRect place; // in the frame
    };
    void AddChart(std::optional<Observer> observer, QRect place, double zoom);
    // The frame's still parts: the background and the titles.
    void LayBackdrop();

    RunModel& model_;
    Look look_;
    std::vector<Chart> charts_;
    QImage backdrop_;
    QRect timePlace_;
    QFont timeFont_;
};
