#pragma once

#include "ChartItem.h"
#include "ChartItemHandle.h"
#include "ItemMotion.h"
#include "MotionStep.h"

#include <array>
#include <span>
#include <vector>

class Scene;
class TPlotChart;

struct TraceSegment {
    double x1, y1, x2, y2;
};

// The scene's items as plain values, moved as the motion step moves the
// chart's own, number for number. Worked on apart from the chart, they are
// handed to it once however many steps they took.
class SceneMotion {
public:
    // A step of `dt` seconds, with what it needs that stays the same from one
    // step to the next: the turn of the frame that is not the observer's.
    struct Step {
        long double dt;
        long double cosine;
        long double sine;
        static Step Of(const MotionInput& input, long double dt);
    };

    static SceneMotion Of(const Scene& scene);

    // One step of the motion: the time, the moving point (and, when
    // `trace` is given, its trace segment), and the turn of the other frame.
    // Raises as the motion step does, the values as far as the step got.
    // `seen` is where this very step put the point before, when it is
    // known: the step takes it instead of working it out again.
    void Take(const MotionInput& input, const Step& step, double& time,
              std::vector<TraceSegment>* trace, const RotatedPoint* seen = nullptr);
    // The same step for the moving point and the time alone, the frame left
    // unturned: for steps whose turn a mark already holds.
    void TakePoint(const MotionInput& input, const Step& step, double& time,
                   std::vector<TraceSegment>* trace, const RotatedPoint* seen = nullptr);
    // The frame's items as `mark` holds them, taken at the same step.
    void TakeFrame(const SceneMotion& mark);
    // Every item as `mark` holds it, taken at the same step.
    void TakeAll(const SceneMotion& mark);
    // Puts the values the steps moved on the chart's items, then the
    // segments as dotted red lines after its last item.
    void GiveBack(TPlotChart& chart, const Scene& scene, std::span<const TraceSegment> trace) const;
    // The segments alone, as GiveBack adds them.
    static void AddTrace(TPlotChart& chart, std::span<const TraceSegment> trace);
    // Puts every value on the chart's items, moved or not.
    void Restore(const Scene& scene) const;
    // The frame's axes and their names `factor` times as far from the origin,
    // for a view that many times as wide.
    void ScaleFrame(double factor);

private:
    // The scene's items in the scene's order.
    enum Place { Carried, Inertial, Point, LabelX, LineX, LabelY, LineY, Places };
    // The items that turn with the frame that is not the observer's, in the
    // order a step seen from O'x'y' turns them.
    static constexpr std::array<Place, 5> Turning{LineX, LabelX, LineY, LabelY, Carried};
    static std::array<const ChartItemHandle*, Places> Handles(const Scene& scene);
    // The inertial point at `time` turned back by omega * time.
    static RotatedPoint SeenFromRotating(const MotionInput& input, const ChartItem& inertial,
                                         double time);
    void Put(const Scene& scene, bool all) const;

    std::array<ChartItem, Places> items_;
    // Whether a step moved the item, so that it goes back to the chart.
    std::array<bool, Places> moved_{};
};
