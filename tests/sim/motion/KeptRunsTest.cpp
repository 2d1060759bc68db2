/*
 * Checks the memory of finished runs: which ones stay and with what shade, the path drawn for one
 * in either frame, and the legend that tells it from the present run. Each test builds its own
 * runs from Designed, so none depends on another.
 */
#include "KeptRuns.h"

#include <gtest/gtest.h>

namespace {

const MotionParameters Designed{5, 0, 0, 2, 0.4};

TEST(KeptRuns, TheSixthDropsTheOldestAndARunThatWentNowhereIsNotKept) {
    KeptRuns kept;
    // A run of zero seconds must leave no trace; were it stored, the six below would push out two
    // runs, not one.
    kept.Keep({Designed, 0.0});
    EXPECT_TRUE(kept.Runs().empty());
    for (int i = 1; i <= 6; ++i) {
        MotionParameters motion = Designed;
        motion.omega = 0.1 * i;
        kept.Keep({motion, 1.0 * i});
    }
    ASSERT_EQ(kept.Runs().size(), KeptRuns::Most);
    // One more than there is room for: the run at 0.1 is gone and the one at 0.2 leads, so the
    // order is oldest first.
    EXPECT_DOUBLE_EQ(kept.Runs().front().motion.omega, 0.2);
    EXPECT_DOUBLE_EQ(kept.Runs().back().seconds, 6.0);
    // Each keeps its shade; the sixth takes the one the oldest left.
    for (std::size_t i = 0; i + 1 < KeptRuns::Most; ++i)
        EXPECT_EQ(kept.Runs()[i].shade, i + 1) << i;
    EXPECT_EQ(kept.Runs().back().shade, 0u);
    kept.Clear();
    EXPECT_TRUE(kept.Runs().empty());
}

TEST(KeptRuns, APathIsTheMotionsOwnInEachFrame) {
    const KeptRuns::Run run{Designed, 2.05};
    const std::vector<Vector2> straight = KeptRuns::Path(run, Observer::Inertial, 0.1);
    ASSERT_EQ(straight.size(), 2u);
    // Seen from Oxy the path is straight, so its two ends are enough: y = 2 * 2.05 = 4.1.
    EXPECT_DOUBLE_EQ(straight[1].y, 4.1);
    const std::vector<Vector2> curve = KeptRuns::Path(run, Observer::Rotating, 0.1);
    ASSERT_EQ(curve.size(), 22u) << "steps 0 to 20 and the end between two steps";
    for (const std::size_t k : {std::size_t{0}, std::size_t{7}, std::size_t{20}}) {
        const Vector2 exact = MotionIn(Designed, Observer::Rotating, 0.1 * k).place;
        EXPECT_DOUBLE_EQ(curve[k].x, exact.x);
        EXPECT_DOUBLE_EQ(curve[k].y, exact.y);
    }
    EXPECT_DOUBLE_EQ(curve.back().x, MotionIn(Designed, Observer::Rotating, 2.05).place.x);
}

TEST(KeptRuns, TheLegendNamesWhatDiffersInPolishNumbers) {
    struct Case {
        MotionParameters kept;
        const char* text;
    };
    // The text gives the value of the kept run, the first argument, and only the parts in which it
    // differs from the second.
    const Case cases[] = {
        {{5, 0, 0, 2, 0.2}, "ω = 0,2"},
        {{5, 0, 1, 0, 0.4}, "Vx = 1, Vy = 0"},
        {{-2.5, 0, 0, 2, 0.4}, "Xo = -2,5"},
        // Every digit, however many, where the present run has another.
        {{5.000001, 0, 0, 2, 0.4}, "Xo = 5,000001"},
        {{5, 0, 0, 2, 0.40000000000000008}, "ω = 0,4000000000000001"},
        {{1234567.89, 0, 0, 2, 0.4}, "Xo = 1234567,89"},
        {Designed, "bez zmian"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptRuns::Difference(c.kept, Designed), QString::fromUtf8(c.text));
}

} // namespace
