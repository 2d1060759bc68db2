#pragma once

#include "RunState.h"

#include <optional>

// How far from the origin the charts that follow the run reach. The window
// was designed for the first ten metres; most examples leave them within
// seconds, so a class may widen the view, always with the origin in the
// middle.
class ViewRange {
public:
    enum Choice { Designed, Twenty, Fifty, Hundred, Fit, Choices };

    // The half-width the window was designed with.
    static constexpr double DesignedHalfWidth = 10.0;
    // The widest fitted half-width: its axes, twice as long, stay numbers.
    static constexpr double WidestHalfWidth = 1e300;

    // The half-width of the view for `choice` while the path so far reaches
    // `reach` from the origin; none for the designed ranges.
    static std::optional<double> HalfWidth(Choice choice, double reach);
    // The first of 10, 20, 50, 100, 200, 500 and so on that holds `reach`;
    // the widest for a reach beyond it or not a number.
    static double Fitting(double reach);
    // How far from the origin the path reaches from the start to `time`:
    // the farther of its ends, a straight line's distance from a point
    // having no maximum between them. The same in both frames, turning
    // keeping every distance from the origin.
    static double Reach(const MotionParameters& motion, double time);
    // How many times the designed view the half-width is: 1 for none.
    static double Scale(std::optional<double> halfWidth) {
        return halfWidth ? *halfWidth / DesignedHalfWidth : 1.0;
    }
};
