/*
 * Checks what a screen reader gets from the main form: a name for each listed control, and a chart
 * description that follows the view. Tree runs Walk from the form's own interface and returns a
 * map from widget to its texts and role, which the tests look up by the form's pointers. The map
 * is a copy of one moment, so a test must call Tree again after it has changed the form.
 */
#include "FormFixture.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"

#include <QAccessible>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// Walks the window's accessibility tree as a screen reader does and keeps
// each widget's name and description.
struct Seen {
    QString name;
    QString description;
    QAccessible::Role role;
};

// Visits a node before its children, and a null interface ends that branch only. Interfaces with
// no QObject behind them share the null key, each overwriting the last, so only nodes with an
// object can be looked up reliably.
void Walk(QAccessibleInterface* node, std::map<QObject*, Seen>& seen) {
    if (node == nullptr)
        return;
    seen[node->object()] = {node->text(QAccessible::Name), node->text(QAccessible::Description),
                            node->role()};
    for (int i = 0; i < node->childCount(); ++i)
        Walk(node->child(i), seen);
}

class Accessibility : public FormTest {
protected:
    std::map<QObject*, Seen> Tree() {
        std::map<QObject*, Seen> seen;
        Walk(QAccessible::queryAccessibleInterface(form.get()), seen);
        return seen;
    }
};

TEST_F(Accessibility, EveryControlHasAPolishName) {
    form->CheckBox1->click(); // shows the parameter groups
    const auto tree = Tree();
    TForm1& f = *form;
    // The names are UTF-8 bytes, hence fromUtf8 below, and are compared whole: an added colon or
    // shortcut sign would fail.
    const std::pair<QObject*, const char*> expected[] = {
        {f.SpeedButton3, "Start"},
        {f.SpeedButton4, "Wyczyść"},
        {f.RadioGroup1, "Obserwator"},
        {f.RadioGroup1->Button(0), "w układzie Oxy"},
        {f.RadioGroup1->Button(1), "w układzie O'x'y'"},
        {f.CheckBox1, "ruchomy punkt"},
        {f.CheckBox2, "(0,0) w środku"},
        {f.GroupBox1, "Punkt początkowy"},
        {f.GroupBox2, "Prędkość"},
        {f.NumEdit1, "Xo"},
        {f.NumEdit2, "Yo"},
        {f.NumEdit3, "Vx"},
        {f.NumEdit4, "Vy"},
        {f.NumEdit5, "ω"},
        {f.SpeedButton1, "Vy = ω·Xo"},
        {f.SpeedButton2, "ω = Vy / Xo"},
        {f.PlotChart1, "Wykres"},
        {f.Panel1, "Widok i parametry"},
    };
    // A missing object ends the test before the iterator is dereferenced, while a wrong name is
    // reported and the loop goes on.
    for (const auto& [object, name] : expected) {
        const auto found = tree.find(object);
        ASSERT_NE(found, tree.end()) << name << " is not in the accessibility tree";
        EXPECT_EQ(found->second.name, QString::fromUtf8(name));
    }
    EXPECT_EQ(tree.at(f.NumEdit1).role, QAccessible::EditableText);
    EXPECT_EQ(tree.at(f.CheckBox1).role, QAccessible::CheckBox);
}

TEST_F(Accessibility, ChartDescribesTheCurrentView) {
    QString description = Tree().at(form->PlotChart1).description;
    EXPECT_TRUE(description.contains(QStringLiteral("Obserwator w układzie Oxy")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("oś X od 0 do 10, oś Y od 0 do 10")));
    EXPECT_TRUE(description.contains(QStringLiteral("prędkością kątową 0.4 rad/s")));
    EXPECT_TRUE(description.contains(QStringLiteral("ukryty")));

    form->CheckBox1->click();
    form->RadioGroup1->Button(1)->click();
    description = Tree().at(form->PlotChart1).description;
    EXPECT_TRUE(description.contains(QStringLiteral("Obserwator w układzie O'x'y'")));
    EXPECT_TRUE(description.contains(QStringLiteral("oś X' od 0 do 10, oś Y' od -10 do 0")));
    // Seen from O'x'y', Oxy turns the other way.
    EXPECT_TRUE(description.contains(QStringLiteral("prędkością kątową -0.4 rad/s")));
    // This wording appears only with the point shown, so it also proves that the checkbox click
    // reached the description.
    EXPECT_TRUE(description.contains(QStringLiteral("kropkowany ślad")));
    EXPECT_TRUE(description.contains(QStringLiteral("zakreśla krzywą")));

    // A disc at rest: seen from it too the path is straight, and Oxy turns at 0.
    form->NumEdit5->SetText(QStringLiteral("0.000"));
    form->SpeedButton4->click();
    description = Tree().at(form->PlotChart1).description;
    // The space before 0 matters: a text reading -0 or 0.4 would not match.
    EXPECT_TRUE(description.contains(QStringLiteral("prędkością kątową 0 rad/s")))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("porusza się po prostej")))
        << description.toStdString();
}

} // namespace
