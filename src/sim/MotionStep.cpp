#include "MotionStep.h"

#include "FloatChecks.h"
#include "ItemMotion.h"
#include "Scene.h"
#include "TPlotChart.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The scene's items as values, in the scene's order.
enum Place { Carried, Inertial, Point, LabelX, LineX, LabelY, LineY, Places };

struct SceneValues {
    std::array<ChartItem, Places> items;
    // Whether a step moves the item, so that it goes back to the chart.
    std::array<bool, Places> moved{};
};

std::array<const ChartItemHandle*, Places> Handles(const Scene& scene) {
    return {&scene.CarriedMark, &scene.InertialMark, &scene.PointMark, &scene.AxisLabelX,
            &scene.AxisLineX,   &scene.AxisLabelY,   &scene.AxisLineY};
}

struct Segment {
    double x1, y1, x2, y2;
};

// What a step needs that does not change from one step to the next.
struct StepConstants {
    long double dt;
    long double cosine; // of the turn of the frame that is not the observer's
    long double sine;
};

StepConstants ConstantsFor(const MotionInput& input) {
    const long double dt = input.intervalMs / 1000.0L;
    const long double angle =
        input.observer == Observer::Inertial ? input.motion.omega * dt : -(input.motion.omega * dt);
    return {dt, std::cos(angle), std::sin(angle)};
}

void Step(SceneValues& scene, const MotionInput& input, const StepConstants& k, double& time,
          std::vector<Segment>& trace) {
    auto& items = scene.items;
    time = FloatChecks::Store(time + k.dt);
    const double oldX = items[Point].X1;
    const double oldY = items[Point].Y1;

    if (input.observer == Observer::Inertial) {
        // Uniform motion in a straight line; O'x'y' and the point it carries
        // turn counter-clockwise for positive omega.
        scene.moved[Point] = true;
        TranslateItem(items[Point], input.motion.vx * k.dt, input.motion.vy * k.dt);
        if (input.traced)
            trace.push_back({oldX, oldY, items[Point].X1, items[Point].Y1});
        for (const Place item : {LineX, LabelX, LineY, Carried, LabelY}) {
            scene.moved[item] = true;
            RotateItem(items[item], k.cosine, k.sine);
        }
        return;
    }

    // Seen from O'x'y' the point is its inertial position turned back by
    // omega * t, worked out afresh each step so no error accumulates.
    scene.moved[Inertial] = true;
    TranslateItem(items[Inertial], input.motion.vx * k.dt, input.motion.vy * k.dt);
    const long double phi = -(input.motion.omega * static_cast<long double>(time));
    const RotatedPoint seen =
        Rotate(items[Inertial].X1, items[Inertial].Y1, std::cos(phi), std::sin(phi));
    scene.moved[Point] = true;
    items[Point].X1 = seen.x;
    items[Point].Y1 = seen.y;
    if (input.traced)
        trace.push_back({oldX, oldY, seen.x, seen.y});
    for (const Place item : {LineX, LabelX, LineY, LabelY, Carried}) {
        scene.moved[item] = true;
        RotateItem(items[item], k.cosine, k.sine);
    }
}

void GiveBack(TPlotChart& chart, const Scene& scene, const SceneValues& values,
              const std::vector<Segment>& trace) {
    const auto handles = Handles(scene);
    for (int place = 0; place < Places; ++place) {
        if (!values.moved[place])
            continue;
        const ChartItem& item = values.items[place];
        handles[place]->SetPoint1(item.X1, item.Y1);
        if (ItemKind::HasSecondPoint(item.Kind))
            handles[place]->SetPoint2(item.X2, item.Y2);
    }
    if (trace.empty())
        return;
    // Dotted red segments; the chart's colour and pen are left as they were.
    const TColor dataColor = chart.DataColor();
    chart.SetDataColor(clRed);
    chart.SetPenStyle(psDot);
    for (const Segment& s : trace)
        chart.AddLineItem(s.x1, s.y1, s.x2, s.y2);
    chart.SetPenStyle(psSolid);
    chart.SetDataColor(dataColor);
}

} // namespace

void CatchUp(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time,
             std::int64_t steps) {
    SceneValues values;
    const auto handles = Handles(scene);
    for (int place = 0; place < Places; ++place)
        values.items[place] = **handles[place];
    const StepConstants constants = ConstantsFor(input);
    std::vector<Segment> trace;
    if (input.traced && steps > 0)
        trace.reserve(static_cast<std::size_t>(steps));
    try {
        for (std::int64_t k = 0; k < steps; ++k)
            Step(values, input, constants, time, trace);
    } catch (...) {
        GiveBack(chart, scene, values, trace);
        throw;
    }
    GiveBack(chart, scene, values, trace);
}

void MotionStep(TPlotChart& chart, const Scene& scene, const MotionInput& input, double& time) {
    CatchUp(chart, scene, input, time, 1);
}
