/*
 * Turns the chosen observer and view options into axis ranges, axis names and mark codes, and puts
 * the result into Polish words. ShowView is the entry to the ranges: it either hands over to
 * ShowCentredView or sets x itself and leaves y and the scale's edge to ShowCornerView.
 * DescribeView reads the ranges back from the chart, so it tells the present view only when called
 * after they are set. Nothing is kept between calls.
 */
#include "ViewOptions.h"

#include "Scene.h"
#include "TPlotChart.h"

// Leaves the x range as it is, so a caller coming from the centred view must reset x as well, as
// ShowView does.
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

void ShowCentredView(TPlotChart& chart, double halfWidth) {
    chart.SetRangeHiX(halfWidth);
    chart.SetRangeLoX(-halfWidth);
    chart.SetRangeHiY(halfWidth);
    chart.SetRangeLoY(-halfWidth);
    chart.SetXAxisPos(xapBottom);
}

void ShowView(TPlotChart& chart, Observer observer, bool centred) {
    if (centred) {
        // The default half width applies, so both axes run from -10 to 10 for either observer.
        ShowCentredView(chart);
        return;
    }
    chart.SetRangeHiX(10);
    chart.SetRangeLoX(0);
    ShowCornerView(chart, observer);
}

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

QString DescribeView(const TPlotChart& chart, Observer observer, bool movingPointShown,
                     double omega) {
    const bool inertial = observer == Observer::Inertial;
    // The first arg fills %1 and the second %2; a formatted number holds no percent sign, so the
    // second call cannot hit the first one's text. 0 and 10 give "od 0 do 10".
    const auto range = [](double lo, double hi) {
        return QStringLiteral("od %1 do %2").arg(lo).arg(hi);
    };
    QString text = inertial ? QStringLiteral("Obserwator w układzie Oxy: oś X ")
                            : QStringLiteral("Obserwator w układzie O'x'y': oś X' ");
    text += range(chart.RangeLoX(), chart.RangeHiX());
    text += inertial ? QStringLiteral(", oś Y ") : QStringLiteral(", oś Y' ");
    text += range(chart.RangeLoY(), chart.RangeHiY()) + QStringLiteral(". ");
    // Each arg belongs to its own branch's literal, so the sign follows the observer: an omega of
    // 0.4 reads 0.4 from Oxy and -0.4 from O'x'y'.
    text += inertial ? QStringLiteral("Czerwone osie X' i Y' układu O'x'y' obracają się wokół "
                                      "początku z prędkością kątową %1 rad/s.")
                           .arg(omega)
                     : QStringLiteral("Czerwone osie X i Y układu Oxy obracają się wokół "
                                      "początku z prędkością kątową %1 rad/s.")
                           .arg(0.0 - omega); // 0, not -0, for a disc at rest
    if (!movingPointShown)
        return text + QStringLiteral(" Ruchomy punkt jest ukryty.");
    // Uniform motion stays straight seen from a frame that does not turn.
    return text + (inertial || omega == 0
                       ? QStringLiteral(" Ruchomy punkt, czerwone koło, porusza się po prostej "
                                        "i zostawia kropkowany ślad.")
                       : QStringLiteral(" Ruchomy punkt, czerwone koło, zakreśla krzywą "
                                        "i zostawia kropkowany ślad."));
}
