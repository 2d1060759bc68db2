/*
 * Drives latching and plain speed buttons with simulated mouse events and checks both the down
 * state and how often clicked fires. Each test builds its own Group, whose spies count from
 * construction, so the expected counts are running totals over a test and not per click.
 */
#include "TSpeedButton.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Member order matters: the spies are built from the buttons, the buttons from the parent, and
// destruction runs backwards, so the spies go before the parent deletes its buttons.
struct Group {
    QWidget parent;
    TSpeedButton* a = new TSpeedButton(&parent);
    TSpeedButton* b = new TSpeedButton(&parent);
    TSpeedButton* plain = new TSpeedButton(&parent);
    QSignalSpy aClicks{a, &QAbstractButton::clicked};
    QSignalSpy bClicks{b, &QAbstractButton::clicked};

    Group() {
        for (TSpeedButton* button : {a, b}) {
            button->SetGroupIndex(1);
            button->SetAllowAllUp(true);
        }
        a->setGeometry(0, 0, 50, 21);
        b->setGeometry(60, 0, 50, 21);
        plain->setGeometry(120, 0, 10, 10);
        parent.show();
    }
};

TEST(TSpeedButton, LatchesAndReleasesTheOtherSilently) {
    Group g;
    bool downWhenClicked = false;
    // Sampled inside the signal, because a check after mouseClick returns could not tell which
    // came first.
    QObject::connect(g.a, &QAbstractButton::clicked, [&] { downWhenClicked = g.a->Down(); });
    QTest::mouseClick(g.a, Qt::LeftButton);
    EXPECT_TRUE(g.a->Down());
    EXPECT_TRUE(downWhenClicked) << "Down changes before the click handler runs";

    QTest::mouseClick(g.b, Qt::LeftButton);
    EXPECT_TRUE(g.b->Down());
    EXPECT_FALSE(g.a->Down());
    EXPECT_EQ(g.aClicks.count(), 1) << "the released button's handler does not run";
    EXPECT_EQ(g.bClicks.count(), 1);

    QTest::mouseClick(g.b, Qt::LeftButton); // all up allowed
    EXPECT_FALSE(g.b->Down());
    EXPECT_EQ(g.bClicks.count(), 2);
}

TEST(TSpeedButton, CodeAndMissedReleasesRunNoHandler) {
    Group g;
    g.a->SetDown(true);
    g.b->SetDown(true);
    EXPECT_FALSE(g.a->Down());
    QTest::mousePress(g.a, Qt::LeftButton);
    // The point lies far outside the 50 x 21 button, so this release completes no click.
    QTest::mouseRelease(g.a, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(g.a->Down());
    EXPECT_EQ(g.aClicks.count() + g.bClicks.count(), 0);
}

TEST(TSpeedButton, GroupZeroIsAPlainPushButton) {
    Group g;
    QSignalSpy clicks(g.plain, &QAbstractButton::clicked);
    QTest::mouseClick(g.plain, Qt::LeftButton);
    QTest::mouseClick(g.plain, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(g.plain->Down());
    EXPECT_EQ(g.plain->focusPolicy(), Qt::NoFocus);
}

} // namespace
