#include "FormFixture.h"
#include "TNumEdit.h"
#include "TSpeedButton.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The menu a right click on a widget opens, with its entries as shown
// (accelerator marks and shortcuts left out), closed again.
QStringList ContextMenuEntries(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QStringList entries;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (menu == nullptr || !menu->isVisible())
            continue;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        menu->close();
    }
    return entries;
}

// Whatever the user's language, Qt's own texts read in Polish like the rest
// of the window, as the program's start-up (the fixture's) loads them. The
// test command also runs this under an English locale.
TEST_F(FormTest, QtsOwnTextsAreInPolish) {
    ASSERT_TRUE(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_pl.qm")))
        << "Qt's Polish translations are not installed";
    const QStringList polish{"Cofnij", "Przywróć", "Wytnij",          "Skopiuj",
                             "Wklej",  "Usuń",     "Zaznacz wszystko"};
    EXPECT_EQ(ContextMenuEntries(form->NumEdit2), polish);
    EXPECT_EQ(ContextMenuEntries(form->NumEdit5), polish);
    // Polish texts, not a Polish locale: derived values keep the user's own
    // decimal separator.
    EXPECT_EQ(form->DecimalSeparator(), QLocale::system().decimalPoint());
}

} // namespace
