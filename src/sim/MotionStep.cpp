/*
 * Runs motion steps on a SceneMotion taken from the scene, then gives the values and the collected
 * trace back to the chart in one go. MotionStep is the same path with a count of one.
 */
#include "MotionStep.h"

#include "SceneMotion.h"

void CatchUp(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time,
             std::int64_t steps) {
    SceneMotion values = SceneMotion::Of(scene);
    const auto step = SceneMotion::Step::Of(input, input.intervalMs / 1000.0L);
    std::vector<TraceSegment> trace;
    // The count is checked first because a negative one would become a huge size in the cast.
    if (input.traced && steps > 0)
        trace.reserve(static_cast<std::size_t>(steps));
    std::vector<TraceSegment>* traced = input.traced ? &trace : nullptr;
    try {
        for (std::int64_t k = 0; k < steps; ++k)
            values.Take(input, step, time, traced);
    } catch (...) {
        // Steps finished before the error still reach the scene, matching the time they have
        // already advanced; the trace is declared outside the try block so that it can be handed
        // over here.
        values.GiveBack(chart, scene, trace);
        throw;
    }
    values.GiveBack(chart, scene, trace);
}

void MotionStep(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time) {
    CatchUp(chart, scene, input, time, 1);
}
