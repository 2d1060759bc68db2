#include "ChartFixture.h"
#include "Exceptions.h"
#include "MotionStep.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The exact extreme values, including those the fixed-point fields cannot
// hold: a thousand steps each, painted, ending at the first fault if any.
TEST(ExtremeParameters, StepsEndCleanlyOrWithOneMathError) {
    const double values[] = {1.7e308, -1.7e308, 1e-300, -1e-300, 0.0};
    for (int parameter = 0; parameter < 5; ++parameter) {
        for (double value : values) {
            for (Observer observer : {Observer::Inertial, Observer::Rotating}) {
                double p[] = {5, 0, 0, 2, 0.4}; // X0, Y0, Vx, Vy, omega
                p[parameter] = value;
                auto chart = DesignedChart();
                Scene scene;
                scene.Build(*chart, p[0], p[1]);
                scene.CarriedMark.SetMarkCode(17);
                scene.PointMark.SetMarkCode(24);
                const MotionInput input{observer, true, {p[0], p[1], p[2], p[3], p[4]}, 100};
                double time = 0;
                int faults = 0;
                for (int i = 0; i < 1000 && faults == 0; ++i) {
                    try {
                        MotionStep(*chart, scene, input, time);
                    } catch (const EMathError&) {
                        ++faults;
                    }
                    chart->Redraw();
                }
                // Only a huge velocity carries the point past the largest
                // double, on the eleventh step of 1.7e307; positions and
                // omega only turn items, which keeps their distance.
                const bool overflows =
                    (parameter == 2 || parameter == 3) && std::fabs(value) == 1.7e308;
                EXPECT_EQ(faults, overflows ? 1 : 0) << parameter << " " << value;
                EXPECT_NEAR(time, overflows ? 1.1 : 100.0, 1e-6) << parameter << " " << value;
                EXPECT_EQ(chart->Picture(), chart->RenderFromScratch());
                for (std::size_t i = 0; i < chart->ItemCount(); ++i) {
                    const ChartItem& item = chart->Item(i);
                    EXPECT_TRUE(std::isfinite(item.X1) && std::isfinite(item.Y1) &&
                                std::isfinite(item.X2) && std::isfinite(item.Y2));
                }
            }
        }
    }
}

} // namespace
