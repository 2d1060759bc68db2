/*
 * Maps a range choice to a half-width, either fixed or fitted to how far a straight path has got
 * from the origin.
 */
#include "ViewRange.h"

#include <algorithm>
#include <cmath>

std::optional<double> ViewRange::HalfWidth(Choice choice, double reach) {
    switch (choice) {
    case Twenty:
        return 20.0;
    case Fifty:
        return 50.0;
    case Hundred:
        return 100.0;
    case Fit:
        return Fitting(reach);
    default:
        // Designed ends here, and Scale reads the empty result as 1.
        return std::nullopt;
    }
}

double ViewRange::Fitting(double reach) {
    // Negated so that a NaN is caught here too; it would fail each comparison below and the loop
    // would never end.
    if (!(reach <= WidestHalfWidth))
        return WidestHalfWidth;
    double decade = DesignedHalfWidth;
    for (;;) {
        // A reach of 120 fails 10, 20, 50 and 100, then gives 200.
        for (const double times : {1.0, 2.0, 5.0}) {
            if (reach <= times * decade)
                return std::min(times * decade, WidestHalfWidth);
        }
        // Each decade taken afresh, so that its numbers stay round.
        decade = std::pow(10.0, std::round(std::log10(decade)) + 1);
    }
}

double ViewRange::Reach(const MotionParameters& motion, double time) {
    const long double t = time;
    const long double x = motion.x0 + motion.vx * t;
    const long double y = motion.y0 + motion.vy * t;
    const long double start =
        std::hypot(static_cast<long double>(motion.x0), static_cast<long double>(motion.y0));
    return static_cast<double>(std::max(start, std::hypot(x, y)));
}
