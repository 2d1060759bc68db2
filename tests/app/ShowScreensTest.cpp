/*
 * Checks the choice of a screen, its entry text and the centring as plain calculations on
 * rectangles and indices, with no window opened.
 */
#include "ShowScreens.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShowScreens, PicksTheLargestScreenWithoutTheMainWindow) {
    const QRect laptop(0, 0, 1366, 768);
    const QRect projector(1366, 0, 1920, 1080);
    const QRect big(0, 0, 3840, 2160);
    // Equal in area to the projector, so the earlier in the list must win.
    const QRect fullHd(-1920, 0, 1920, 1080);
    struct Case {
        const char* name;
        std::vector<QRect> screens;
        // Both are indices into screens; -1 stands for none.
        int main;
        int expected;
    };
    const Case cases[] = {
        {"laptop and projector", {laptop, projector}, 0, 1},
        {"the main window on the projector", {laptop, projector}, 1, 0},
        {"the larger of two others", {laptop, fullHd, big}, 0, 2},
        {"the first of equal ones", {laptop, fullHd, projector}, 0, 1},
        {"the main window's own when alone", {laptop}, 0, 0},
        {"the main window on no screen", {laptop, big}, -1, 1},
        {"no screens", {}, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowScreens::Pick(c.screens, c.main), c.expected) << c.name;
}

TEST(ShowScreens, EntriesCountFromOneAndCentringStaysOnTheScreen) {
    EXPECT_EQ(ShowScreens::EntryText(0, QStringLiteral("HDMI-1"), {1920, 1080}),
              QStringLiteral("1: HDMI-1, 1920 × 1080"));
    const QRect screen(1920, 0, 1280, 800);
    // Half the spare room on each side, from the screen's own corner: 1920 + (1280 - 960) / 2 =
    // 2080, (800 - 540) / 2 = 130.
    EXPECT_EQ(ShowScreens::Centred({960, 540}, screen), QRect(2080, 130, 960, 540));
    // Larger than the screen: as large as the screen, on it.
    EXPECT_EQ(ShowScreens::Centred({1400, 900}, screen), screen);
    // Each dimension is limited separately: the width drops to 1280, the height stays 500, at (800
    // - 500) / 2 = 150.
    EXPECT_EQ(ShowScreens::Centred({1400, 500}, screen), QRect(1920, 150, 1280, 500));
}

} // namespace
