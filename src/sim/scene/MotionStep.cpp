/*
 * Steps values built from the scene, then gives them back with the chart, even when the step
 * throws.
 */
#include "MotionStep.h"

#include "SceneMotion.h"

void MotionStep(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time) {
    SceneMotion values = SceneMotion::Of(scene);
    // Divided in long double; 100 ms gives 0.1 s.
    const auto step = SceneMotion::Step::Of(input, input.intervalMs / 1000.0L);
    std::vector<TraceSegment> trace;
    try {
        values.Take(input, step, time, input.traced ? &trace : nullptr);
    } catch (...) {
        // As far as the step got.
        values.GiveBack(chart, scene, trace);
        throw;
    }
    values.GiveBack(chart, scene, trace);
}
