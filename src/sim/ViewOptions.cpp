/*
 * Sets the chart's ranges and scale edge, names both frames' axes, and shows or hides the two
 * point marks. The functions only change settings and items; the picture follows at the next
 * redraw.
 */
#include "ViewOptions.h"

#include "Scene.h"
#include "TPlotChart.h"

// Leaves the x range as it is, so a caller coming from the centred view, where x starts at -10,
// must set x itself.
void ShowCornerView(TPlotChart& chart, Observer observer) {
    if (observer == Observer::Inertial) {
        chart.SetRangeHiY(10);
        chart.SetRangeLoY(0);
        chart.SetXAxisPos(xapBottom);
    } else {
        chart.SetRangeHiY(0);
        chart.SetRangeLoY(-10);
        chart.SetXAxisPos(xapTop);
    }
}

void ShowCentredView(TPlotChart& chart) {
    chart.SetRangeHiX(10);
    chart.SetRangeLoX(-10);
    chart.SetRangeHiY(10);
    chart.SetRangeLoY(-10);
    chart.SetXAxisPos(xapBottom);
}

// The two frames swap roles: for the inertial observer the chart's scales carry X and Y and the
// scene's labels X' and Y', and for the other observer the reverse.
void NameAxes(TPlotChart& chart, const Scene& scene, Observer observer) {
    const bool inertial = observer == Observer::Inertial;
    const QString x = QStringLiteral("X");
    const QString y = QStringLiteral("Y");
    const QString xPrime = QStringLiteral("X'");
    const QString yPrime = QStringLiteral("Y'");
    chart.SetIdAbscissa(inertial ? x : xPrime);
    chart.SetIdOrdinate(inertial ? y : yPrime);
    scene.AxisLabelX.SetText(inertial ? xPrime : x);
    scene.AxisLabelY.SetText(inertial ? yPrime : y);
}

void ShowMovingPoint(const Scene& scene, bool shown) {
    scene.CarriedMark.SetMarkCode(shown ? MarkCode::OpenCircle : MarkCode::Hidden);
    scene.PointMark.SetMarkCode(shown ? MarkCode::FilledCircle : MarkCode::Hidden);
}
