#include "MotionStep.h"

#include "FloatChecks.h"
#include "ItemMotion.h"
#include "Scene.h"
#include "TPlotChart.h"

#include <cmath>

namespace {

void AddTraceSegment(TPlotChart& chart, double oldX, double oldY, const ChartItemHandle& point,
                     TColor restoreColor) {
    chart.SetDataColor(clRed);
    chart.SetPenStyle(psDot);
    chart.AddLineItem(oldX, oldY, point->X1, point->Y1);
    chart.SetPenStyle(psSolid);
    chart.SetDataColor(restoreColor);
}

} // namespace

void MotionStep(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time) {
    const long double dt = input.intervalMs / 1000.0L;
    time = FloatChecks::Store(time + dt);
    const TColor dataColor = chart.DataColor();
    const double oldX = scene.PointMark->X1;
    const double oldY = scene.PointMark->Y1;

    if (input.observer == Observer::Inertial) {
        // Uniform motion in a straight line; O'x'y' and the point it carries
        // turn counter-clockwise for positive omega.
        TranslateItem(scene.PointMark, input.vx * dt, input.vy * dt);
        if (input.traced)
            AddTraceSegment(chart, oldX, oldY, scene.PointMark, dataColor);
        const long double angle = input.omega * dt;
        for (const ChartItemHandle& item : {scene.AxisLineX, scene.AxisLabelX, scene.AxisLineY,
                                            scene.CarriedMark, scene.AxisLabelY})
            RotateItem(item, angle);
        return;
    }

    // Seen from O'x'y' the point is its inertial position turned back by
    // omega * t, worked out afresh each step so no error accumulates.
    TranslateItem(scene.InertialMark, input.vx * dt, input.vy * dt);
    const long double phi = -(input.omega * static_cast<long double>(time));
    const RotatedPoint seen =
        Rotate(scene.InertialMark->X1, scene.InertialMark->Y1, std::cos(phi), std::sin(phi));
    scene.PointMark.SetPoint1(seen.x, seen.y);
    if (input.traced)
        AddTraceSegment(chart, oldX, oldY, scene.PointMark, dataColor);
    const long double angle = -(input.omega * dt);
    for (const ChartItemHandle& item :
         {scene.AxisLineX, scene.AxisLabelX, scene.AxisLineY, scene.AxisLabelY, scene.CarriedMark})
        RotateItem(item, angle);
}
