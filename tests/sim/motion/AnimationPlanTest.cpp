#include "AnimationPlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AnimationPlan, FramesRunFromZeroToTheLastInstantAtTheChosenSpeed) {
    const struct {
        int fps;
        double speed, end;
        std::int64_t frames;
        double lastTime;
    } cases[] = {
        {25, 1, 10, 251, 10},      // 10 s at 25 fps, both ends
        {25, 4, 10, 63, 9.92},     // ×4: a tenth of the frames
        {10, 1, 3.05, 31, 3},      // the end between two frames
        {50, 0.25, 1, 201, 1},     // ×¼: four times as many
        {25, 1, 0, 1, 0},          // the start alone
        {25, 1, 0.3, 8, 0.28},     // 0.3 s is not 7.5 frames' worth
        {25, 1, 0.1 * 3, 8, 0.28}, // nor when its double is a hair over or under
    };
    for (const auto& c : cases) {
        const AnimationPlan plan{c.fps, c.speed, c.end};
        EXPECT_EQ(plan.Frames(), c.frames) << c.fps << " " << c.speed << " " << c.end;
        EXPECT_NEAR(plan.TimeOf(plan.Frames() - 1), c.lastTime, 1e-12);
    }
}

TEST(AnimationPlan, DelaysAreWholeHundredthsThatKeepTime) {
    EXPECT_EQ((AnimationPlan{25, 1, 10}.DelayOf(0)), 4);
    EXPECT_EQ((AnimationPlan{50, 1, 10}.DelayOf(7)), 2);
    EXPECT_EQ((AnimationPlan{10, 1, 10}.DelayOf(3)), 10);
    // A rate that does not divide a hundred still adds up to the clock.
    const AnimationPlan thirty{30, 1, 10};
    int total = 0;
    for (int k = 0; k < 30; ++k)
        total += thirty.DelayOf(k);
    EXPECT_EQ(total, 100);
}

TEST(AnimationPlan, NothingToShowOrTooMuchIsTold) {
    EXPECT_EQ((AnimationPlan{25, 1, NAN}.Frames()), 0);
    EXPECT_EQ((AnimationPlan{25, 0, 10}.Frames()), 0);
    EXPECT_EQ((AnimationPlan{0, 1, 10}.Frames()), 0);
    EXPECT_EQ((AnimationPlan{25, 1, -1}.Frames()), 0);
    EXPECT_GT((AnimationPlan{25, 1, 86400}.Frames()), AnimationPlan::MostFrames);
    EXPECT_GT((AnimationPlan{25, 1, 1e300}.Frames()), AnimationPlan::MostFrames);
}

} // namespace
