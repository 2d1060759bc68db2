#pragma once

#include "ChartItemHandle.h"

class TPlotChart;

// The seven fixed items of the picture, always the first seven of the chart's
// display list in this order; every item after AxisLineY is a trace segment.
class Scene {
public:
    ChartItemHandle CarriedMark;  // start point, carried by the frame that is not the observer's
    ChartItemHandle InertialMark; // the moving point in Oxy, kept for the O'x'y' view; never shown
    ChartItemHandle PointMark;    // the moving point in the observer's coordinates
    ChartItemHandle AxisLabelX;
    ChartItemHandle AxisLineX;
    ChartItemHandle AxisLabelY;
    ChartItemHandle AxisLineY;

    // Creates the items, the marks at (x0, y0) and hidden, the moving frame's
    // axes along the chart's axes and twice the chart's upper limits long.
    void Build(TPlotChart& chart, double x0, double y0);
    // Drops the trace and puts the items back where Build put them, the marks
    // at (x0, y0). Texts, mark codes and colours stay.
    void Reset(TPlotChart& chart, double x0, double y0);
    // How many times the designed view the chart's view is wide: the moving
    // frame's axes and their names as far out again, from the next Build or
    // Reset. A view widened during a run turns the items' own values.
    void SetScale(double scale) { scale_ = scale; }
    double Scale() const { return scale_; }

    // How many items belong to the scene itself.
    static constexpr int FixedItems = 7;

private:
    double axisLengthY_ = 0.0; // in the designed view
    double scale_ = 1.0;
};
