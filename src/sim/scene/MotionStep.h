#pragma once

#include "RunState.h"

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
