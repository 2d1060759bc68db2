/*
 * Turns the motion at one instant into arrows for the chart's overlay and into a sentence for each
 * vector. Both outputs take the vectors from VectorsNow and ask Shows which of them apply, so
 * drawing and description agree on the choice; they part over a zero vector, which is spoken but
 * not drawn. The arrows' tail comes from the scene's moving point and their length from the time
 * in the situation, so Show needs the scene already moved to that time.
 */
#include "VectorArrows.h"

#include "NumberText.h"
#include "Scene.h"
#include "TPlotChart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Vector = VectorChoice::Vector;

FrameVectors VectorsNow(const VectorArrows::Situation& now) {
    return now.observer == Observer::Rotating ? RotatingFrameVectors(now.motion, now.time)
                                              : InertialFrameVectors(now.motion, now.time);
}

Vector2 Pick(const FrameVectors& vectors, Vector vector) {
    switch (vector) {
    case Vector::Coriolis:
        return vectors.coriolis;
    case Vector::Centrifugal:
        return vectors.centrifugal;
    case Vector::InertialSum:
        return vectors.inertialSum;
    default:
        return vectors.velocity;
    }
}

constexpr std::array AllVectors{Vector::Velocity, Vector::Coriolis, Vector::Centrifugal,
                                Vector::InertialSum};
// Drawn in this order: the sum beneath its components, so that a component
// lying along it stays in view on top.
constexpr std::array DrawingOrder{Vector::InertialSum, Vector::Velocity, Vector::Coriolis,
                                  Vector::Centrifugal};

// The sum is wider than a component and a lighter shade of its colour.
constexpr std::uint8_t SumShaftWidth = 5;
constexpr double SumLightening = 0.4; // of the way to white

// Each of the three low bytes goes the given part of its way to 255, and the top byte stays. At
// 0.4 the sum's 0xFFA05000 becomes 0xFFC69666: 160 + 95 * 0.4 = 198, 80 + 175 * 0.4 = 150, 0 + 255
// * 0.4 = 102.
TColor Lighter(TColor color, double towardWhite) {
    const auto channel = [&](int shift) {
        const auto c = static_cast<double>((color >> shift) & 0xFFu);
        return static_cast<TColor>(std::lround(c + (255.0 - c) * towardWhite)) << shift;
    };
    return (color & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

} // namespace

const VectorArrows::Look& VectorArrows::LookOf(Vector vector) {
    // Indexed by the Vector value, so the rows must keep the enum's order. Being static, the table
    // outlives the call and the reference returned into it stays valid.
    static const std::array<Look, Vector::Count> looks{{
        {QStringLiteral("Prędkość"), QStringLiteral("v"), 0xFF008000u, false},
        {QStringLiteral("Siła Coriolisa"), QStringLiteral("Fc"), 0xFFC000C0u, true},
        {QStringLiteral("Siła odśrodkowa"), QStringLiteral("Fod"), 0xFF0000FFu, true},
        {QStringLiteral("Suma sił bezwładności"), QStringLiteral("ΣF"), 0xFFA05000u, true},
    }};
    return looks[vector];
}

bool VectorArrows::Shows(const VectorChoice& choice, const Situation& now, Vector vector) {
    return choice.shown[vector] && now.pointShown &&
           (!LookOf(vector).force || now.observer == Observer::Rotating);
}

Vector2 VectorArrows::TipOf(double tailX, double tailY, Vector2 v, double scale) {
    const Vector2 tip{tailX + v.x * scale, tailY + v.y * scale};
    if (std::isfinite(tip.x) && std::isfinite(tip.y))
        return tip;
    // A vector near the largest double, drawn longer, has its tip beyond
    // the doubles: it is drawn as far along its own direction as they reach,
    // which is far off the chart either way.
    const double longest = std::max(std::fabs(v.x), std::fabs(v.y));
    // A zero or infinite vector gives no direction to measure along, and dividing by its longest
    // component would give NaN; the tip goes back non-finite.
    if (!(longest > 0) || !std::isfinite(longest))
        return tip;
    constexpr double Reach = 1e300;
    // The product may itself be infinite, and min brings it down to Reach. For v = (1e308, 0) at
    // scale 10 the length is 1e300, and the tip lies that far along x at the tail's own y.
    const double length = std::min(longest * scale, Reach);
    constexpr double Largest = std::numeric_limits<double>::max();
    const auto along = [&](double tail, double part) {
        // Dividing by the longest component first keeps the ratio between -1 and 1, so the
        // multiplication cannot overflow.
        return std::clamp(tail + part / longest * length, -Largest, Largest);
    };
    return {along(tailX, v.x), along(tailY, v.y)};
}

std::vector<ChartItem> VectorArrows::Items(const VectorChoice& choice, const Situation& now,
                                           double tailX, double tailY, int labelSize) {
    std::vector<ChartItem> items;
    const FrameVectors vectors = VectorsNow(now);
    for (const Vector vector : DrawingOrder) {
        if (!Shows(choice, now, vector))
            continue;
        const Vector2 v = Pick(vectors, vector);
        if (v.x == 0.0 && v.y == 0.0)
            continue; // a zero vector shows nothing, not even its label
        ChartItem arrow;
        arrow.Kind = ItemKind::Arrow;
        arrow.X1 = tailX;
        arrow.Y1 = tailY;
        const Vector2 tip = TipOf(tailX, tailY, v, choice.scale);
        arrow.X2 = tip.x;
        arrow.Y2 = tip.y;
        arrow.Color = DrawnColor(vector);
        arrow.Text = LookOf(vector).label;
        arrow.TextSize = labelSize;
        // The other arrows keep ChartItem's own line width.
        if (vector == Vector::InertialSum)
            arrow.LineWidth = SumShaftWidth;
        items.push_back(arrow);
    }
    return items;
}

TColor VectorArrows::DrawnColor(VectorChoice::Vector vector) {
    const TColor color = LookOf(vector).color;
    return vector == VectorChoice::InertialSum ? Lighter(color, SumLightening) : color;
}

QString VectorArrows::Describe(const VectorChoice& choice, const Situation& now) {
    QStringList sentences;
    const FrameVectors vectors = VectorsNow(now);
    // Spoken in the enum's order, not the drawing order, and with the components as computed: the
    // drawing scale does not enter.
    for (const Vector vector : AllVectors) {
        if (!Shows(choice, now, vector))
            continue;
        const Vector2 v = Pick(vectors, vector);
        sentences << QStringLiteral("%1: (%2, %3).")
                         .arg(LookOf(vector).name, SpokenNumber(v.x, 2), SpokenNumber(v.y, 2));
    }
    return sentences.join(u' ');
}

QString VectorArrows::DescribeChart(const QString& view, const VectorChoice& choice,
                                    const Situation& now) {
    QString description = view + u' ' + DescribeTime(now.time, now.quartersPerTick);
    // With no vector shown the text ends after the time, without a trailing space.
    if (const QString vectors = Describe(choice, now); !vectors.isEmpty())
        description += u' ' + vectors;
    return description;
}

void VectorArrows::Show(TPlotChart& chart, const Scene& scene, const VectorChoice& choice,
                        const Situation& now) {
    chart.SetOverlay(
        Items(choice, now, scene.PointMark->X1, scene.PointMark->Y1, chart.FontSize()));
}
