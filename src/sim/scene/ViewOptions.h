#pragma once

#include "RunState.h"

#include <QString>

class TPlotChart;
class Scene;

// How the chart shows the scene for each observer and option. Each sets the
// chart's upper bound before the lower one, so the minimum-span rule never
// leaves a trace in the final ranges. None of them redraws.

// The ranges and the x scale's edge for an observer with the origin in the
// corner: Oxy sees the first quadrant, O'x'y' the fourth with the scale on top.
void ShowCornerView(TPlotChart& chart, Observer observer);
// x and y from -10 to 10 (or as far as `halfWidth`), the scale along the bottom.
void ShowCentredView(TPlotChart& chart, double halfWidth = 10);
// The view for an observer with "(0,0) w środku" on or off: the centred
// view, or x from 0 to 10 and the observer's corner.
void ShowView(TPlotChart& chart, Observer observer, bool centred);
// The observer's axis names on the chart and the moving frame's on its labels.
void NameAxes(TPlotChart& chart, const Scene& scene, Observer observer);
// The start mark and the moving point shown (open circle, filled disc) or hidden.
void ShowMovingPoint(const Scene& scene, bool shown);
// What the chart shows, in words, for a screen reader.
QString DescribeView(const TPlotChart& chart, Observer observer, bool movingPointShown,
                     double omega);
