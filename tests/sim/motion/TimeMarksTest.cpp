#include "TimeMarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Marks at seconds 1, 2, 3 … `apart` pixels from one another.
struct Row {
    std::vector<int> seconds;
    std::vector<Vector2> pixels;
};
Row InARow(int count, double apart) {
    Row row;
    for (int i = 0; i < count; ++i) {
        row.seconds.push_back(i + 1);
        row.pixels.push_back({i * apart, 0});
    }
    return row;
}

TEST(TimeMarks, NumbersThinOutUntilTheyStandApart) {
    struct Case {
        int count;
        double apart;
        int every;
    };
    const Case cases[] = {
        {10, 100, 1}, // room for every number
        {10, 20, 2},  // every other one is 40 apart
        {30, 10, 5},  // 20 is too close, 50 is not
        {200, 1, 50}, // crowded: 20 is too close still
        {3, 1, 2},    // three in three pixels: the one even second alone
        {0, 1, 1},
    };
    for (const Case& c : cases) {
        const Row row = InARow(c.count, c.apart);
        EXPECT_EQ(TimeMarks::LabelEvery(row.seconds, row.pixels, 30.0), c.every)
            << c.count << " marks " << c.apart << " apart";
    }
    // Seconds out of view leave a gap the numbers may use.
    const std::vector<int> seconds{1, 2, 9, 10};
    const std::vector<Vector2> pixels{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    EXPECT_EQ(TimeMarks::LabelEvery(seconds, pixels, 15.0), 2) << "2 and 10 stand 30 apart";
}

// A path that comes round again, as the point at rest in Oxy circles in
// O'x'y': marks of later turns land near earlier ones, and their numbers
// keep apart too, however many turns.
TEST(TimeMarks, NumbersOfLaterTurnsKeepApartFromEarlierOnes) {
    for (const int count : {17, 48, 600}) {
        SCOPED_TRACE(count);
        Row circle;
        for (int s = 1; s <= count; ++s) {
            circle.seconds.push_back(s);
            circle.pixels.push_back({102.5 * std::cos(-0.4 * s), 102.5 * std::sin(-0.4 * s)});
        }
        const double gap = 17.6;
        const int every = TimeMarks::LabelEvery(circle.seconds, circle.pixels, gap);
        for (int a = every; a <= count; a += every) {
            for (int b = a + every; b <= count; b += every) {
                const Vector2 p = circle.pixels[a - 1];
                const Vector2 q = circle.pixels[b - 1];
                ASSERT_GE(std::hypot(p.x - q.x, p.y - q.y), gap) << a << " and " << b;
            }
        }
        EXPECT_LE(every, count) << "some mark is still numbered";
    }
}

TEST(TimeMarks, AWholeSecondIsAWholeStep) {
    EXPECT_EQ(TimeMarks::StepOf(1, 0.1), 10);
    EXPECT_EQ(TimeMarks::StepOf(3, 0.1), 30);
    EXPECT_EQ(TimeMarks::StepOf(8640, 0.1), 86400);
}

} // namespace
