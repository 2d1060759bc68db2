#pragma once

#include "Scene.h"

#include <gtest/gtest.h>

#include <utility>

// The seven scene items where a reset puts them: the three marks at the
// start point, the moving frame's labels at their anchors and its axis lines
// from the origin along the observer's axes, 20 units long.
inline void ExpectItemsAtRest(const Scene& scene, double x0, double y0) {
    using P = std::pair<double, double>;
    const auto at = [](const ChartItemHandle& item) { return P(item->X1, item->Y1); };
    const auto end = [](const ChartItemHandle& item) { return P(item->X2, item->Y2); };
    EXPECT_EQ(at(scene.CarriedMark), P(x0, y0));
    EXPECT_EQ(at(scene.InertialMark), P(x0, y0));
    EXPECT_EQ(at(scene.PointMark), P(x0, y0));
    EXPECT_EQ(at(scene.AxisLabelX), P(9.7, 0.3));
    EXPECT_EQ(at(scene.AxisLabelY), P(0.3, 9.7));
    EXPECT_EQ(at(scene.AxisLineX), P(0, 0));
    EXPECT_EQ(end(scene.AxisLineX), P(20, 0));
    EXPECT_EQ(at(scene.AxisLineY), P(0, 0));
    EXPECT_EQ(end(scene.AxisLineY), P(0, 20));
}
