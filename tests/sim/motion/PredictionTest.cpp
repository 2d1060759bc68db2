/*
 * Checks the strokes a user draws as a guess at the path: how a drawn line is smoothed, and how
 * strokes are added, taken back and limited in number and length. Smoothing is tried on its own,
 * through a static function, the limits on one object that is filled and emptied in turn.
 */
#include "Prediction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Prediction, SmoothingTakesTheTremorOutAndKeepsTheEnds) {
    const std::vector<Vector2> drawn{{0, 0}, {1, 3}, {2, 0}, {3, 3}, {4, 0}};
    const Prediction::Stroke smooth = Prediction::Smoothed(drawn);
    ASSERT_EQ(smooth.size(), drawn.size());
    EXPECT_EQ(smooth.front().x, 0);
    EXPECT_EQ(smooth.front().y, 0);
    EXPECT_EQ(smooth.back().x, 4);
    EXPECT_EQ(smooth.back().y, 0);
    // The mean of a point and its two neighbours as drawn: y = (0 + 3 + 0) / 3 = 1.
    EXPECT_DOUBLE_EQ(smooth[1].x, 1);
    EXPECT_DOUBLE_EQ(smooth[1].y, 1);
    // (3 + 0 + 3) / 3 = 2. Using the neighbour already smoothed to 1 would give 4 / 3 instead.
    EXPECT_DOUBLE_EQ(smooth[2].y, 2);
    // One or two points have nothing to smooth.
    const std::vector<Vector2> two{{1, 1}, {2, 5}};
    const Prediction::Stroke kept = Prediction::Smoothed(two);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].y, 5);
}

TEST(Prediction, StrokesComeAndGoAndStopAtTheLimit) {
    Prediction prediction;
    const std::vector<Vector2> dot{{1, 2}};
    EXPECT_FALSE(prediction.Add({})) << "a stroke with no point";
    EXPECT_FALSE(prediction.RemoveLast()) << "nothing to take away";
    for (std::size_t i = 0; i < Prediction::MaxStrokes; ++i)
        ASSERT_TRUE(prediction.Add(dot));
    EXPECT_FALSE(prediction.Add(dot)) << "one past the limit";
    EXPECT_EQ(prediction.Strokes().size(), Prediction::MaxStrokes);
    EXPECT_TRUE(prediction.RemoveLast());
    EXPECT_TRUE(prediction.Add(dot)) << "room again";
    prediction.Clear();
    EXPECT_TRUE(prediction.Empty());

    // A drag longer than any hand makes keeps its start.
    std::vector<Vector2> endless(Prediction::MaxPoints + 500, Vector2{3, 4});
    // Marks the first point, so the check below tells a cut at the end from one at the start.
    endless.front() = {-1, -1};
    ASSERT_TRUE(prediction.Add(endless));
    EXPECT_EQ(prediction.Strokes()[0].size(), Prediction::MaxPoints);
    EXPECT_EQ(prediction.Strokes()[0].front().x, -1);
}

} // namespace
