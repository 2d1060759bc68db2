#include "DottedRuns.h"

#include <gtest/gtest.h>

namespace {

// On a screen of twice the density the dotted trace looks as it does on a
// plain one, only sharper: the line two device pixels thick and a dot
// starting every two pixels of the layout, four device pixels; at zoom 2 on
// it, twice that again.
TEST(DottedTraceHiDpi, DotsAndGapsGrowWithTheDensity) {
    for (const double zoom : {1.0, 2.0}) {
        for (const bool horizontal : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "zoom " << zoom << (horizontal ? ", row" : ", column"));
            const DottedRuns dense = MeasureDotted(zoom, horizontal);
            ASSERT_EQ(dense.scale, static_cast<int>(2 * zoom)) << "run with QT_SCALE_FACTOR=2";
            EXPECT_EQ(dense.thickness, dense.scale);
            ASSERT_GT(dense.periods.size(), 100u) << "no gaps along the line";
            for (const int period : dense.periods)
                ASSERT_EQ(period, 2 * dense.scale);
        }
    }
}

} // namespace
