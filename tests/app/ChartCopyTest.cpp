/*
 * Checks that the chart can be copied to the clipboard as an image, from its context menu and with
 * Ctrl+C, without disturbing the run. The fixture brings the window to a running state with some
 * trace; the tests then copy and compare the clipboard with the chart's own picture and with the
 * screen. The clipboard is shared by the whole application, so it is emptied before a copy whose
 * picture is checked; otherwise an image left over could pass for the new one.
 */
#include "ChartFixture.h"
#include "FormFixture.h"
#include "PictureCheck.h"
#include "ScreenGrab.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ChartCopy : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        form->move(60, 50); // away from the screen's corner: window and screen places differ
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(form->isActiveWindow());
        QGuiApplication::clipboard()->clear();
        // A picture that is neither the one at rest nor a fresh paint's by
        // chance: the point shown and carried a while.
        form->CheckBox1->click();
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        // The ticks are emitted by hand, so the trace has a known length without waiting on the
        // clock; the item count in the last test rests on these twelve.
        for (int i = 0; i < 12; ++i)
            emit form->Timer1->OnTimer();
    }

    // The event is sent, not posted, so the chart has handled it by the time the menu is fetched.
    // The point is in the chart's own coordinates.
    QMenu* OpenMenu(QPoint at) {
        TPlotChart* chart = form->PlotChart1;
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
        QApplication::sendEvent(chart, &event);
        return chart->ContextMenu();
    }

    // The clipboard holds the chart's picture, pixel for pixel, as the
    // screen shows it.
    void ExpectChartCopied() {
        const QImage copied = QGuiApplication::clipboard()->image();
        // An empty clipboard gives a null image of size 0 x 0, so this stops the helper before any
        // pixels are compared. It leaves only the helper, not the calling test.
        ASSERT_EQ(copied.size(), QSize(460, 474));
        EXPECT_SAME_PICTURE(copied, form->PlotChart1->Picture());
        // The window cuts the chart's last row: it ends one row above the chart.
        EXPECT_SAME_PICTURE(copied.copy(0, 0, 460, 473), OnScreen(*form->PlotChart1));
    }
};

TEST_F(ChartCopy, TheMenusFirstEntryCopiesTheChartWhileRunning) {
    QMenu* menu = OpenMenu({200, 200});
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), form->PlotChart1->mapToGlobal(QPoint(200, 200)))
        << "its top-left at the pointer";
    EXPECT_EQ(menu->font(), form->font()) << "the window's font";
    QAction* first = menu->actions().value(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("Kopiuj wykres"));
    QAccessibleInterface* named = QAccessible::queryAccessibleInterface(menu);
    EXPECT_EQ(named->text(QAccessible::Name), QStringLiteral("Menu wykresu"));
    EXPECT_EQ(named->child(0)->text(QAccessible::Name), QStringLiteral("Kopiuj wykres"));

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(first).center());
    EXPECT_FALSE(menu->isVisible());
    ExpectChartCopied();
    EXPECT_TRUE(form->Timer1->Enabled()) << "copying leaves the run alone";
}

TEST_F(ChartCopy, CtrlCCopiesTheChartUnlessANumericFieldHasTheFocus) {
    // The null entry stands for no focused widget at all; the key then goes to the form itself.
    QWidget* places[] = {nullptr, form->RadioGroup1->Button(1), form->CheckBox2};
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // stop: the check boxes take the focus
    for (QWidget* place : places) {
        QGuiApplication::clipboard()->clear();
        if (place != nullptr)
            place->setFocus();
        else if (QApplication::focusWidget() != nullptr)
            QApplication::focusWidget()->clearFocus();
        ASSERT_EQ(QApplication::focusWidget(), place);
        QWidget* target = place != nullptr ? place : form.get();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        SCOPED_TRACE(target->metaObject()->className());
        ExpectChartCopied();
    }

    QGuiApplication::clipboard()->clear();
    form->NumEdit4->setFocus();
    form->NumEdit4->selectAll();
    QTest::keyClick(form->NumEdit4, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2.00"))
        << "the field copies its own text";
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(ChartCopy, CopyingLeavesTheRunWhereItWas) {
    const auto state = form->Snapshot();
    QMenu* menu = OpenMenu({300, 100});
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(form->Snapshot().time, state.time);
    // Seven scene items and one for each tick of SetUp, 19 in all. A reset would have dropped the
    // twelve.
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u + 12u);
}

} // namespace
