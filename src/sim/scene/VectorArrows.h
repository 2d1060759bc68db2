#pragma once

#include "ChartItem.h"
#include "FrameVectors.h"
#include "RunState.h"

#include <QString>

#include <array>
#include <vector>

class Scene;
class TPlotChart;

// Which vectors are drawn on the moving point, and how long: a vector of
// magnitude m is m x scale data units long.
struct VectorChoice {
    enum Vector { Velocity, Coriolis, Centrifugal, InertialSum, Count };
    std::array<bool, Count> shown{};
    double scale = 1.0;

    bool operator==(const VectorChoice&) const = default;
};

// The arrows on the moving point: the velocity, and in O'x'y' the two
// fictitious forces and their sum. Seen from Oxy no fictitious force acts, so
// only the velocity can show there. Nothing shows while the point is hidden.
class VectorArrows {
public:
    struct Look {
        QString name;  // as the menu and a screen reader say it
        QString label; // next to the arrow's head
        TColor color;
        bool force;
    };
    static const Look& LookOf(VectorChoice::Vector vector);
    // The colour the arrow is drawn in: the sum's a lighter shade of its own.
    static TColor DrawnColor(VectorChoice::Vector vector);

    struct Situation {
        MotionParameters motion;
        double time = 0.0;
        Observer observer = Observer::Inertial;
        bool pointShown = false;
        int quartersPerTick = RunState::QuartersPerStep; // the time's grain, for its decimals
    };

    // The arrow items for the chart's overlay, from the moving point's place
    // on the chart (the tail) and the vectors at that instant.
    static std::vector<ChartItem> Items(const VectorChoice& choice, const Situation& now,
                                        double tailX, double tailY, int labelSize);
    // The tip of `v` drawn `scale` times as long from the tail.
    static Vector2 TipOf(double tailX, double tailY, Vector2 v, double scale);
    // "Prędkość: (0.00, 2.00). Siła Coriolisa: (0.32, -1.10)." for those shown.
    static QString Describe(const VectorChoice& choice, const Situation& now);
    // A chart's whole description at this instant: its view's, the time, and
    // the vectors shown.
    static QString DescribeChart(const QString& view, const VectorChoice& choice,
                                 const Situation& now);

    // Puts the arrows for this instant on the chart, at the scene's moving point.
    static void Show(TPlotChart& chart, const Scene& scene, const VectorChoice& choice,
                     const Situation& now);

private:
    static bool Shows(const VectorChoice& choice, const Situation& now,
                      VectorChoice::Vector vector);
};
