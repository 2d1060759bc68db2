#include "RadioSubmenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

// A value shown from elsewhere checks its entry and reports nothing; a
// user's choice checks one entry and reports its value; a value no entry
// stands for checks none.
TEST(RadioSubmenuTest, ShowsValuesQuietlyAndReportsChoices) {
    QWidget chart;
    QMenu menu(&chart);
    const std::array<RadioSubmenu::Entry, 3> entries{
        {{QStringLiteral("×½"), 0.5}, {QStringLiteral("×1"), 1.0}, {QStringLiteral("×2"), 2.0}}};
    auto* radio = new RadioSubmenu(menu, QStringLiteral("Skala"), chart, entries);
    QSignalSpy chosen(radio, &RadioSubmenu::Chosen);
    const auto checkedTexts = [&] {
        QStringList texts;
        for (const QAction* action : radio->Menu()->actions())
            if (action->isChecked())
                texts << action->text();
        return texts;
    };
    ASSERT_EQ(radio->Menu()->actions().size(), 3);
    EXPECT_EQ(radio->Menu()->title(), QStringLiteral("Skala"));
    EXPECT_FALSE(radio->Checked().isValid());

    radio->Show(2.0);
    EXPECT_EQ(checkedTexts(), QStringList{QStringLiteral("×2")});
    EXPECT_EQ(chosen.count(), 0) << "shown, not chosen";

    radio->Menu()->actions().at(0)->trigger();
    EXPECT_EQ(checkedTexts(), QStringList{QStringLiteral("×½")});
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDouble(), 0.5);
    EXPECT_EQ(radio->Checked().toDouble(), 0.5);

    radio->Show(3.0);
    EXPECT_TRUE(checkedTexts().isEmpty());
    EXPECT_EQ(chosen.count(), 1);
}

} // namespace
