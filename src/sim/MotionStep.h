#pragma once

#include "RunState.h"

#include <cstdint>

class TPlotChart;
class Scene;

struct MotionInput {
    Observer observer = Observer::Inertial;
    bool traced = false; // the moving point is shown, so each step leaves a trace segment
    MotionParameters motion;
    int intervalMs = 100;
};

// Advances the scene by one timer interval: the time, the moving point (and
// its dotted red trace segment when traced), and the turn of the frame that is
// not the observer's. Raises a math error, leaving the scene as far as it got,
// when a stored value would leave the doubles. The caller redraws.
void MotionStep(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time);

// `steps` motion steps at once, leaving the scene, the trace and the time
// exactly as that many MotionStep calls would, but working on the scene's
// values apart from the chart and handing the chart each item once: a chart
// that joins a long run takes the whole trace without the cost of a tick per
// step. Raises as MotionStep does, with the scene as far as the steps got.
void CatchUp(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time,
             std::int64_t steps);
