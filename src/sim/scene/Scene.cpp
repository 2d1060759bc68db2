/*
 * Puts the fixed items of the picture on the chart's display list and, for a new run, moves those
 * same items back to their start. Build has to come first: Reset works through the handles and the
 * Y length that Build stored, and cuts the list by position.
 */
#include "Scene.h"

#include "TPlotChart.h"

namespace {
constexpr double LabelAlong = 9.7;
constexpr double LabelAside = 0.3;
} // namespace

void Scene::Build(TPlotChart& chart, double x0, double y0) {
    for (ChartItemHandle* mark : {&CarriedMark, &InertialMark, &PointMark}) {
        chart.AddMarkItem(x0, y0, MarkCode::Hidden);
        *mark = chart.LastItem();
    }
    chart.AddTextItem(LabelAlong * scale_, LabelAside * scale_, chart.FontSize(),
                      QStringLiteral("X'"));
    AxisLabelX = chart.LastItem();
    chart.AddLineItem(0, 0, 2 * chart.RangeHiX(), 0);
    AxisLineX = chart.LastItem();
    chart.AddTextItem(LabelAside * scale_, LabelAlong * scale_, chart.FontSize(),
                      QStringLiteral("Y'"));
    AxisLabelY = chart.LastItem();
    // Kept divided by the scale, so that Reset can multiply by whatever scale holds then. With an
    // upper limit of 10 and scale 2, 20 / 2 = 10 is stored; a Reset at scale 3 draws the axis 30
    // long.
    axisLengthY_ = 2 * chart.RangeHiY() / scale_;
    chart.AddLineItem(0, 0, 0, axisLengthY_ * scale_);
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
    AxisLineX.SetPoint2(2 * chart.RangeHiX(), 0);
    AxisLabelX.SetPoint1(LabelAlong * scale_, LabelAside * scale_);
    AxisLineY.SetPoint2(0, axisLengthY_ * scale_);
    AxisLabelY.SetPoint1(LabelAside * scale_, LabelAlong * scale_);
}
