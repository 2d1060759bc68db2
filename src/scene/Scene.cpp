/*
 * Lays out the scene's fixed items on the chart and puts them back for a new run. Build has to
 * come first: it fills the handles and the y axis length that Reset relies on.
 */
#include "Scene.h"

#include "TPlotChart.h"

namespace {
constexpr double LabelAlong = 9.7;
constexpr double LabelAside = 0.3;
} // namespace

void Scene::Build(TPlotChart& chart, double x0, double y0) {
    for (ChartItemHandle* mark : {&CarriedMark, &InertialMark, &PointMark}) {
        // LastItem names the newest item only, so each handle is taken before the next item is
        // added.
        chart.AddMarkItem(x0, y0, MarkCode::Hidden);
        *mark = chart.LastItem();
    }
    chart.AddTextItem(LabelAlong, LabelAside, chart.FontSize(), QStringLiteral("X'"));
    AxisLabelX = chart.LastItem();
    chart.AddLineItem(0, 0, 2 * chart.RangeHiX(), 0);
    AxisLineX = chart.LastItem();
    chart.AddTextItem(LabelAside, LabelAlong, chart.FontSize(), QStringLiteral("Y'"));
    AxisLabelY = chart.LastItem();
    axisLengthY_ = 2 * chart.RangeHiY();
    chart.AddLineItem(0, 0, 0, axisLengthY_);
    AxisLineY = chart.LastItem();
    for (const ChartItemHandle& item :
         {AxisLineX, AxisLineY, AxisLabelX, AxisLabelY, CarriedMark, PointMark})
        item.SetColor(clRed);
}

void Scene::Reset(TPlotChart& chart, double x0, double y0) {
    // Everything after AxisLineY is trace, and a new run will not go back
    // to it.
    chart.DropItemsFrom(FixedItems);
    chart.ReleaseDroppedItems();
    for (const ChartItemHandle& mark : {CarriedMark, InertialMark, PointMark})
        mark.SetPoint1(x0, y0);
    // Only the far ends are put back: both axis lines start at the origin, which turning about the
    // origin leaves in place.
    AxisLineX.SetPoint2(2 * chart.RangeHiX(), 0);
    AxisLabelX.SetPoint1(LabelAlong, LabelAside);
    AxisLineY.SetPoint2(0, axisLengthY_);
    AxisLabelY.SetPoint1(LabelAside, LabelAlong);
}
