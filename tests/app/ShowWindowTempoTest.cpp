#include "ChartMenu.h"
#include "FormFixture.h"
#include "RunModel.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TimeControl.h"
#include "TimeEntries.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The entry ticked in a "Tempo" menu, by its text; empty for none or more.
QString Ticked(const TimeEntries& entries) {
    QString ticked;
    int count = 0;
    for (const QAction* entry : entries.TempoMenu()->actions()) {
        if (entry->isChecked()) {
            ticked = entry->text();
            ++count;
        }
    }
    return count == 1 ? ticked : QString();
}

// + and - in the show window change the tempo the run goes at: every
// "Tempo" menu, the main window's and both of the show window's charts',
// ticks the tempo the run now has, as the time label names it.
TEST_F(FormTest, TheShowWindowsTempoKeysTickTheTempoInEveryMenu) {
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
    QApplication::processEvents();
    std::vector<const TimeEntries*> menus{form->ChartEntries()->Time()};
    for (const TimeEntries* entries : show->findChildren<TimeEntries*>())
        menus.push_back(entries);
    ASSERT_EQ(menus.size(), 3u) << "the main window's and one a chart in the show window";
    for (const TimeEntries* entries : menus)
        ASSERT_EQ(Ticked(*entries), QStringLiteral("×1"));

    struct Press {
        Qt::Key key;
        const char16_t* tempo;
    };
    const Press presses[] = {
        {Qt::Key_Plus, u"×2"},  {Qt::Key_Equal, u"×4"}, {Qt::Key_Plus, u"×4"},
        {Qt::Key_Minus, u"×2"}, {Qt::Key_Minus, u"×1"}, {Qt::Key_Minus, u"×½"},
        {Qt::Key_Minus, u"×¼"}, {Qt::Key_Minus, u"×¼"}, {Qt::Key_Plus, u"×½"},
    };
    QApplication::setActiveWindow(show);
    for (const Press& press : presses) {
        const QString tempo = QString::fromUtf16(press.tempo);
        SCOPED_TRACE(tempo.toStdString());
        QTest::keyClick(show, press.key);
        QApplication::processEvents();
        ASSERT_EQ(TimeControl::TempoText(form->Model()->Tempo()), tempo);
        for (const TimeEntries* entries : menus)
            EXPECT_EQ(Ticked(*entries), tempo);
    }
}

} // namespace
