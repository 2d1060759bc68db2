#include "ShowWindow.h"
#include "TwoScreensFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// Run with two-screens.json, where the main screen is the laptop, with the
// projector to its left at the desktop's top left, as a teacher may set the
// two side by side.

namespace {

using MainScreenTest = TwoScreensTest;

// The main window opens on the main screen at its designed place from that
// screen's corner, wherever the screen lies on the desktop, and the show
// window then goes to the other one.
TEST_F(MainScreenTest, TheMainWindowOpensOnTheMainScreen) {
    QScreen* main = QGuiApplication::primaryScreen();
    ASSERT_EQ(main, laptop);
    EXPECT_EQ(form->screen(), main);
    EXPECT_EQ(form->pos(), main->geometry().topLeft() + QPoint(7, 5));
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F11);
    QApplication::processEvents();
    const ShowWindow* show = form->OpenedShowWindow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->screen(), projector);
}

} // namespace
