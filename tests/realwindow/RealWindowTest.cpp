#include "XSession.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr QRgb Black = 0xFF000000u;

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.Connected()) << "no X display";
        window = x.FindWindow("Vantelo", 10s);
        ASSERT_NE(window, 0u) << "no window titled Vantelo";
        Pause(300ms); // let the first picture reach the screen
    }

    void TearDown() override {
        if (window != 0)
            x.Close(window);
        EXPECT_EQ(program.Wait(10s), 0) << "the program did not end cleanly";
    }

    ChildProcess program{VANTELO_EXECUTABLE};
    XSession x;
    Window window = 0;
};

TEST_F(RealWindow, OpensAtItsDesignedSizeWithThePlottingArea) {
    EXPECT_EQ(x.ClientSize(window), QSize(775, 513));
    const QImage shot = x.Grab(window);
    ASSERT_FALSE(shot.isNull());
    for (int y = 72; y <= 482; y += 41) {
        EXPECT_EQ(shot.pixel(35, y), Black) << y;
        EXPECT_EQ(shot.pixel(445, y), Black) << y;
    }
    for (int x = 35; x <= 445; x += 41) {
        EXPECT_EQ(shot.pixel(x, 72), Black) << x;
        EXPECT_EQ(shot.pixel(x, 482), Black) << x;
    }
    EXPECT_NE(shot.pixel(100, 100), Black);
}

// The chart's part of a window picture.
QImage ChartRegion(const QImage& shot) {
    return shot.copy(0, 40, 460, 473);
}

TEST_F(RealWindow, StartMovesStopHoldsAndClearRestores) {
    const QImage rest = ChartRegion(x.Grab(window));
    x.Click(window, 33, 18); // Start
    Pause(800ms);
    const QImage moving = ChartRegion(x.Grab(window));
    EXPECT_NE(moving, rest) << "the frame turns while running";

    x.Click(window, 33, 18); // Stop
    Pause(300ms);
    const QImage stopped = ChartRegion(x.Grab(window));
    Pause(400ms);
    EXPECT_EQ(ChartRegion(x.Grab(window)), stopped) << "nothing moves once stopped";

    x.Click(window, 97, 18); // Wyczyść
    Pause(300ms);
    EXPECT_EQ(ChartRegion(x.Grab(window)), rest) << "clearing brings back the picture at rest";
}

} // namespace
