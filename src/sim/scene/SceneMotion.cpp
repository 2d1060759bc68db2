/*
 * Moves copies of the scene's items through motion steps and writes the results to the chart in
 * one go. Of copies the items out, Take or TakePoint advances them and the caller's time, and
 * GiveBack or Restore writes them back through the scene's handles. The moved flags link the two
 * halves: whatever changes an item raises its flag, and GiveBack writes flagged items only, while
 * Restore ignores the flags.
 */
#include "SceneMotion.h"

#include "FloatChecks.h"
#include "ItemMotion.h"
#include "Scene.h"
#include "TPlotChart.h"

#include <cmath>

SceneMotion::Step SceneMotion::Step::Of(const MotionInput& input, long double dt) {
    // The other frame turns by omega * dt seen from Oxy and by the opposite angle seen from
    // O'x'y'. With omega 0.5 and dt 0.1 that is 0.05 or -0.05.
    const long double angle =
        input.observer == Observer::Inertial ? input.motion.omega * dt : -(input.motion.omega * dt);
    const CosineSine turn = CosSin(angle);
    return {dt, turn.cosine, turn.sine};
}

std::array<const ChartItemHandle*, SceneMotion::Places> SceneMotion::Handles(const Scene& scene) {
    return {&scene.CarriedMark, &scene.InertialMark, &scene.PointMark, &scene.AxisLabelX,
            &scene.AxisLineX,   &scene.AxisLabelY,   &scene.AxisLineY};
}

SceneMotion SceneMotion::Of(const Scene& scene) {
    SceneMotion values;
    const auto handles = Handles(scene);
    for (int place = 0; place < Places; ++place)
        values.items_[place] = **handles[place];
    return values;
}

RotatedPoint SceneMotion::SeenFromRotating(const MotionInput& input, const ChartItem& inertial,
                                           double time) {
    const long double phi = -(input.motion.omega * static_cast<long double>(time));
    const CosineSine back = CosSin(phi);
    return Rotate(inertial.X1, inertial.Y1, back.cosine, back.sine);
}

void SceneMotion::Take(const MotionInput& input, const Step& step, double& time,
                       std::vector<TraceSegment>* trace, const RotatedPoint* seen) {
    TakePoint(input, step, time, trace, seen);
    // O'x'y' and the point it carries turn counter-clockwise for positive
    // omega; seen from O'x'y', Oxy turns the other way.
    const std::array<Place, 5> turning = input.observer == Observer::Inertial
                                             ? std::array{LineX, LabelX, LineY, Carried, LabelY}
                                             : Turning;
    // The order matters if a turn raises: the items before it have turned and those after it have
    // not.
    for (const Place item : turning) {
        // Raised before the turn, so that an item whose turn fails partway is still written back
        // by GiveBack.
        moved_[item] = true;
        RotateItem(items_[item], step.cosine, step.sine);
    }
}

void SceneMotion::TakePoint(const MotionInput& input, const Step& step, double& time,
                            std::vector<TraceSegment>* trace, const RotatedPoint* seen) {
    auto& items = items_;
    // The time moves first because SeenFromRotating below needs the instant at the end of the
    // step: from 2.0 with dt 0.1 and omega 0.5 the point is turned back by 1.05.
    time = FloatChecks::Store(time + step.dt);
    // Read before the point moves, since the trace segment starts here.
    const double oldX = items[Point].X1;
    const double oldY = items[Point].Y1;

    if (input.observer == Observer::Inertial) {
        // Uniform motion in a straight line.
        moved_[Point] = true;
        if (seen != nullptr) {
            items[Point].X1 = seen->x;
            items[Point].Y1 = seen->y;
        } else {
            TranslateItem(items[Point], input.motion.vx * step.dt, input.motion.vy * step.dt);
        }
        if (trace != nullptr)
            trace->push_back({oldX, oldY, items[Point].X1, items[Point].Y1});
        return;
    }

    // Seen from O'x'y' the point is its inertial position turned back by
    // omega * t, worked out afresh each step so no error accumulates.
    moved_[Inertial] = true;
    // The inertial point steps even when the seen position is given, as a later step without one
    // works from here.
    TranslateItem(items[Inertial], input.motion.vx * step.dt, input.motion.vy * step.dt);
    const RotatedPoint at =
        seen != nullptr ? *seen : SeenFromRotating(input, items[Inertial], time);
    moved_[Point] = true;
    items[Point].X1 = at.x;
    items[Point].Y1 = at.y;
    if (trace != nullptr)
        trace->push_back({oldX, oldY, at.x, at.y});
}

void SceneMotion::TakeFrame(const SceneMotion& mark) {
    for (const Place item : Turning) {
        items_[item] = mark.items_[item];
        moved_[item] = true;
    }
}

void SceneMotion::TakeAll(const SceneMotion& mark) {
    items_ = mark.items_;
    moved_.fill(true);
}

void SceneMotion::Put(const Scene& scene, bool all) const {
    const auto handles = Handles(scene);
    for (int place = 0; place < Places; ++place) {
        if (!all && !moved_[place])
            continue;
        const ChartItem& item = items_[place];
        handles[place]->SetPoint1(item.X1, item.Y1);
        if (ItemKind::HasSecondPoint(item.Kind))
            handles[place]->SetPoint2(item.X2, item.Y2);
    }
}

void SceneMotion::ScaleFrame(double factor) {
    // The marks are left out: the picture of the frame grows while the motion's positions stay. A
    // factor of 2 takes a label from (9.7, 0.3) to (19.4, 0.6).
    for (const Place place : {LabelX, LineX, LabelY, LineY}) {
        ChartItem& item = items_[place];
        item.X1 *= factor;
        item.Y1 *= factor;
        item.X2 *= factor;
        item.Y2 *= factor;
        moved_[place] = true;
    }
}

void SceneMotion::Restore(const Scene& scene) const {
    Put(scene, true);
}

void SceneMotion::GiveBack(TPlotChart& chart, const Scene& scene,
                           std::span<const TraceSegment> trace) const {
    Put(scene, false);
    AddTrace(chart, trace);
}

void SceneMotion::AddTrace(TPlotChart& chart, std::span<const TraceSegment> trace) {
    if (trace.empty())
        return;
    // Dotted red segments; the chart's colour and pen are left as they were.
    const TColor dataColor = chart.DataColor();
    chart.SetDataColor(clRed);
    chart.SetPenStyle(psDot);
    for (const TraceSegment& s : trace)
        chart.AddLineItem(s.x1, s.y1, s.x2, s.y2);
    chart.SetPenStyle(psSolid);
    chart.SetDataColor(dataColor);
}
