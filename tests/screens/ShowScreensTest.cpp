#include "GraphsWindow.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TwoScreensFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

// Run on the offscreen platform with two-screens.json: a projector of
// 1920 x 1080 at the desktop's top left and, to its right, a laptop of
// 1280 x 800 pixels at ratio 2, so smaller on the desktop.

namespace {

class ShowScreensTest : public TwoScreensTest {
protected:
    // The main window where the teacher keeps it, as the window system puts
    // a window dragged there.
    void KeepMainWindowOn(QScreen* screen) {
        // The window must have been shown already: a widget has no window handle before its native
        // window exists.
        form->windowHandle()->setScreen(screen);
        form->move(screen->geometry().topLeft() + QPoint(7, 5));
        QApplication::processEvents();
        ASSERT_EQ(form->screen(), screen);
    }

    // Makes the main window active, sends it the key and lets the events run before asking it for
    // the show window.
    ShowWindow* PressF11() {
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_F11);
        QApplication::processEvents();
        return form->OpenedShowWindow();
    }

    static void ExpectFullScreenOn(ShowWindow& show, QScreen* screen, const char* when) {
        EXPECT_TRUE(show.isFullScreen()) << when;
        EXPECT_EQ(show.screen(), screen) << when;
        // The whole screen is compared, not its available part, so a window merely maximised
        // beside a task bar would fail.
        EXPECT_EQ(show.windowHandle()->geometry(), screen->geometry()) << when;
    }
};

TEST_F(ShowScreensTest, OpensFullScreenOnTheScreenWithoutTheMainWindow) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    ASSERT_NE(show, nullptr);
    ExpectFullScreenOn(*show, projector, "the main window on the laptop");
    show->close();

    // The screen is chosen anew at the second opening: with the main window now on the projector,
    // the laptop is the free one.
    KeepMainWindowOn(projector);
    show = PressF11();
    ExpectFullScreenOn(*show, laptop, "the main window on the projector");
    EXPECT_EQ(form->screen(), projector) << "the main window stays where it was";
}

TEST_F(ShowScreensTest, LeavingFullScreenCentresANormalWindowOnThatScreen) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F11}) {
        // The second pass begins with the normal window that Escape left, so F11 first brings full
        // screen back, and the F11 under test then leaves it.
        show->MoveToScreen(projector);
        if (!show->isFullScreen())
            QTest::keyClick(show, Qt::Key_F11);
        ASSERT_TRUE(show->isFullScreen());
        QTest::keyClick(show, key);
        QApplication::processEvents();
        SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "F11");
        EXPECT_FALSE(show->isFullScreen());
        const QRect box(QPoint(0, 0), QSize(ShowLayout::BoxWidth, ShowLayout::BoxHeight));
        const QRect centred =
            box.translated(projector->availableGeometry().center() - box.center());
        EXPECT_EQ(show->geometry().size(), box.size());
        // The distance is |dx| + |dy|, so halving odd sizes may cost one pixel in one direction,
        // but not in both.
        EXPECT_LE((show->geometry().center() - centred.center()).manhattanLength(), 1)
            << "not at the desktop's corner, over the main window";
        EXPECT_EQ(show->screen(), projector);
    }
}

// A framed window the teacher made larger and closed opens again, and
// leaves full screen again, at the size it was left at.
TEST_F(ShowScreensTest, AFramedWindowClosedComesBackAtTheSizeItWasLeftAt) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    QTest::keyClick(show, Qt::Key_Escape);
    ASSERT_FALSE(show->isFullScreen());
    const QSize given(1200, 700);
    show->resize(given);
    QTest::keyClick(show, Qt::Key_Escape);
    ASSERT_FALSE(show->isVisible());
    show = PressF11();
    ASSERT_TRUE(show->isFullScreen());
    QTest::keyClick(show, Qt::Key_Escape);
    EXPECT_EQ(show->size(), given);
}

// On a screen smaller than the window's framed size (the laptop is 640 x 400
// on the desktop), leaving full screen gives a window the screen holds
// whole; back on the projector, the size it had.
TEST_F(ShowScreensTest, LeavingFullScreenOnASmallScreenKeepsTheWindowOnIt) {
    KeepMainWindowOn(projector);
    ShowWindow* show = PressF11();
    show->MoveToScreen(laptop);
    ASSERT_TRUE(show->isFullScreen());
    QTest::keyClick(show, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(show->isFullScreen());
    EXPECT_EQ(show->screen(), laptop);
    const QSize room = laptop->availableGeometry().size();
    EXPECT_LE(show->width(), room.width());
    EXPECT_LE(show->height(), room.height());
    QTest::keyClick(show, Qt::Key_F11);
    show->MoveToScreen(projector);
    QTest::keyClick(show, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(show->geometry().size(), QSize(ShowLayout::BoxWidth, ShowLayout::BoxHeight));
}

// Maximised between two full screens, the window comes back from the next
// at the size it had before it was maximised, not filling the screen.
TEST_F(ShowScreensTest, AMaximisedWindowComesBackFromFullScreenAtItsOwnSize) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    show->MoveToScreen(projector);
    QTest::keyClick(show, Qt::Key_Escape);
    QApplication::processEvents();
    show->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(show->isMaximized());
    ASSERT_NE(show->size(), QSize(ShowLayout::BoxWidth, ShowLayout::BoxHeight));
    QTest::keyClick(show, Qt::Key_F11);
    QTest::keyClick(show, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(show->size(), QSize(ShowLayout::BoxWidth, ShowLayout::BoxHeight));
}

// F9 with the main window on the small laptop: the graphs open, frame and
// all, no taller than the screen, or than they must be to be read; on the
// projector, at their own size.
TEST_F(ShowScreensTest, TheGraphsOpenNoLargerThanTheirScreen) {
    for (QScreen* screen : {laptop, projector}) {
        KeepMainWindowOn(screen);
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_F9);
        QApplication::processEvents();
        GraphsWindow* graphs = form->findChild<GraphsWindow*>();
        ASSERT_NE(graphs, nullptr);
        ASSERT_TRUE(graphs->isVisible());
        // Framed as the main window is framed, within the screen.
        const QSize room =
            screen->availableGeometry().marginsRemoved(form->windowHandle()->frameMargins()).size();
        EXPECT_EQ(graphs->size(),
                  GraphsWindow::OpeningSize.boundedTo(room).expandedTo(graphs->minimumSize()))
            << screen->name().toStdString();
        graphs->close();
    }
    // Given another size, it opens at that size again.
    QTest::keyClick(form.get(), Qt::Key_F9);
    QApplication::processEvents();
    GraphsWindow* graphs = form->findChild<GraphsWindow*>();
    graphs->resize(700, 650);
    graphs->close();
    QTest::keyClick(form.get(), Qt::Key_F9);
    QApplication::processEvents();
    EXPECT_EQ(graphs->size(), QSize(700, 650));
}

TEST_F(ShowScreensTest, TheScreenMenuListsEveryScreenAndMovesTheWindowKeepingFullScreen) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto entryOf = [&](Observer side, QScreen* screen) {
        QMenu* menu = show->Chart(side)->ContextMenu();
        emit menu->aboutToShow(); // as the right button opens it
        return show->ScreenMenu(side)->actions().value(screens.indexOf(screen));
    };
    for (const Observer side : {Observer::Inertial, Observer::Rotating}) {
        QMenu* menu = show->Chart(side)->ContextMenu();
        emit menu->aboutToShow();
        QMenu* list = show->ScreenMenu(side);
        ASSERT_TRUE(list->menuAction()->isVisible());
        EXPECT_EQ(list->title(), QStringLiteral("Ekran"));
        ASSERT_EQ(list->actions().size(), 2);
        // Numbered as the desktop lists them, in the screens' own pixels.
        const auto number = [&](QScreen* s) { return QString::number(screens.indexOf(s) + 1); };
        EXPECT_EQ(entryOf(side, projector)->text(),
                  number(projector) + QStringLiteral(": projector, 1920 × 1080"));
        EXPECT_EQ(entryOf(side, laptop)->text(),
                  number(laptop) + QStringLiteral(": laptop, 1280 × 800"));
        EXPECT_TRUE(entryOf(side, projector)->isChecked());
        EXPECT_FALSE(entryOf(side, laptop)->isChecked());
    }
    // Listed anew each time, the entries in one group that goes with them.
    for (int i = 0; i < 5; ++i)
        emit show->Chart(Observer::Inertial)->ContextMenu()->aboutToShow();
    EXPECT_EQ(show->ScreenMenu(Observer::Inertial)
                  ->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)
                  .size(),
              1);
    entryOf(Observer::Rotating, laptop)->trigger();
    QApplication::processEvents();
    ExpectFullScreenOn(*show, laptop, "chosen from the menu");
    EXPECT_TRUE(entryOf(Observer::Inertial, laptop)->isChecked());
    EXPECT_FALSE(entryOf(Observer::Inertial, projector)->isChecked());
    // A framed window chosen onto a screen fills it as well.
    QTest::keyClick(show, Qt::Key_Escape);
    ASSERT_FALSE(show->isFullScreen());
    entryOf(Observer::Rotating, projector)->trigger();
    QApplication::processEvents();
    ExpectFullScreenOn(*show, projector, "chosen from the menu while framed");
}

TEST_F(ShowScreensTest, AScreenChosenInTheMenuHoldsForTheNextOpening) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    ExpectFullScreenOn(*show, projector, "by the rule");
    QMenu* menu = show->Chart(Observer::Inertial)->ContextMenu();
    emit menu->aboutToShow();
    const QList<QScreen*> screens = QGuiApplication::screens();
    show->ScreenMenu(Observer::Inertial)->actions().value(screens.indexOf(laptop))->trigger();
    QApplication::processEvents();
    ExpectFullScreenOn(*show, laptop, "chosen from the menu");

    show->close();
    QApplication::processEvents();
    show = PressF11();
    ExpectFullScreenOn(*show, laptop, "opened again after the choice, over the main window");
}

TEST_F(ShowScreensTest, AWindowOnAScreenThatGoesMovesToOneThatRemains) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    ExpectFullScreenOn(*show, projector, "before");
    // Called directly while the screen stays connected, so the pointer is still valid for the
    // second call.
    show->ScreenRemoved(projector);
    QApplication::processEvents();
    ExpectFullScreenOn(*show, laptop, "the projector unplugged");
    // The screen it is not on going leaves it be.
    show->ScreenRemoved(projector);
    ExpectFullScreenOn(*show, laptop, "another screen unplugged");
}

// A box open over the show window when its projector goes goes with it, to
// be seen and answered, not left where the screen was.
TEST_F(ShowScreensTest, ABoxOverTheShowWindowGoesWithItWhenItsScreenGoes) {
    KeepMainWindowOn(laptop);
    ShowWindow* show = PressF11();
    ExpectFullScreenOn(*show, projector, "before");
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vantelo"),
                    QStringLiteral("Floating point overflow."), QMessageBox::Ok, show);
    box.show();
    box.move(projector->geometry().center());
    QApplication::processEvents();
    ASSERT_EQ(box.screen(), projector);
    show->ScreenRemoved(projector);
    QApplication::processEvents();
    ExpectFullScreenOn(*show, laptop, "the projector unplugged");
    EXPECT_EQ(box.screen(), laptop);
    EXPECT_TRUE(laptop->availableGeometry().contains(box.frameGeometry()))
        << box.frameGeometry().x() << ", " << box.frameGeometry().y();
}

} // namespace
