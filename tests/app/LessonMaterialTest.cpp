#include "LessonMaterial.h"
#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "DerivedValueText.h"
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "PathTable.h"
#include "Presets.h"
#include "RunModel.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

class LessonMaterialTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // Without an active window QApplication::focusWidget() is null, and the Ctrl+C test sends
        // its key to that widget.
        QApplication::setActiveWindow(form.get());
        // The clipboard outlives a form, so text copied by an earlier test could otherwise be
        // taken for this one's.
        QGuiApplication::clipboard()->clear();
    }
    // Emits the timer's signal directly instead of waiting for it, so a test knows its number of
    // steps; each adds 0.1 s to a running run.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            emit form->Timer1->OnTimer();
    }
    // The button is a toggle: this needs a stopped run, since a click during a run would stop it.
    void Run(int ticks) {
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        Ticks(ticks);
    }
    // The order is x0, y0, vx, vy, omega. Texts are taken rather than numbers, so "5.0" and "5.00"
    // count as different.
    QStringList Fields() const {
        return {form->NumEdit1->text(), form->NumEdit2->text(), form->NumEdit3->text(),
                form->NumEdit4->text(), form->NumEdit5->text()};
    }
    // Everything a set-up covers, and the run's state.
    struct Seen {
        QStringList fields;
        RunState state;
        int observer;
        bool centred, point, running;
    };
    // The values fill Seen by position. The last three are all bools, so a swapped pair would
    // still compile and compare the wrong options.
    Seen Now() const {
        return {Fields(),
                form->Snapshot(),
                form->RadioGroup1->ItemIndex(),
                form->CheckBox2->isChecked(),
                form->CheckBox1->isChecked(),
                form->Timer1->Enabled()};
    }
    // Compares member by member, so a failure names what differs. Exact equality of the doubles is
    // right here: a refused paste must leave the values untouched, not work them out again.
    static void ExpectSame(const Seen& a, const Seen& b) {
        EXPECT_EQ(a.fields, b.fields);
        EXPECT_EQ(a.state.motion.x0, b.state.motion.x0);
        EXPECT_EQ(a.state.motion.y0, b.state.motion.y0);
        EXPECT_EQ(a.state.motion.vx, b.state.motion.vx);
        EXPECT_EQ(a.state.motion.vy, b.state.motion.vy);
        EXPECT_EQ(a.state.motion.omega, b.state.motion.omega);
        EXPECT_EQ(a.state.time, b.state.time);
        EXPECT_EQ(a.observer, b.observer);
        EXPECT_EQ(a.centred, b.centred);
        EXPECT_EQ(a.point, b.point);
        EXPECT_EQ(a.running, b.running);
    }
    // Triggers the entry without opening the menu and replaces whatever the clipboard held. The
    // header counts as a row; a line break at the end adds none, as empty parts are skipped.
    QStringList DataRows() {
        form->ChartEntries()->CopyDataEntry()->trigger();
        return QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    }
};

// An example is a whole case: its values typed in as the derive buttons type
// a value, under a locale with a decimal comma too, and the run started over
// with the point and the centred view on, however the options were; the
// observer stays the class's choice.
TEST_F(LessonMaterialTest, PresetsStartTheirCaseOverWithThePointAndTheCentredView) {
    QTest::mouseClick(form->RadioGroup1->Button(1), Qt::LeftButton);
    QMenu* presets = form->ChartEntries()->PresetsMenu();
    const auto entries = presets->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(Presets::All().size()));
    for (const QLocale::Language language : {QLocale::English, QLocale::Polish}) {
        form->setLocale(QLocale(language));
        ASSERT_EQ(form->DecimalSeparator(), language == QLocale::Polish ? u"," : u".");
        for (std::size_t i = 0; i < Presets::All().size(); ++i) {
            const Preset& preset = Presets::All()[i];
            QAction* entry = entries[static_cast<qsizetype>(i)];
            SCOPED_TRACE(QLocale::languageToString(language).toStdString() + ": " +
                         preset.name.toStdString());
            for (QCheckBox* box : {form->CheckBox1, form->CheckBox2}) {
                if (box->isChecked())
                    QTest::mouseClick(box, Qt::LeftButton);
            }
            Run(7);
            ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, entry, presets));
            EXPECT_EQ(entry->text(), preset.name);
            EXPECT_EQ(entry->toolTip(), preset.toolTip);
            // Each field shows the value as a derived one is written into it,
            // to its own number of decimals, and the run takes what it shows.
            const RunState s = form->Snapshot();
            const std::pair<TNumEdit*, double> shown[] = {
                {form->NumEdit1, s.motion.x0},    {form->NumEdit2, s.motion.y0},
                {form->NumEdit3, s.motion.vx},    {form->NumEdit4, s.motion.vy},
                {form->NumEdit5, s.motion.omega},
            };
            const MotionParameters& m = preset.motion;
            const double wanted[] = {m.x0, m.y0, m.vx, m.vy, m.omega};
            for (int f = 0; f < 5; ++f) {
                const auto [field, value] = shown[f];
                EXPECT_TRUE(
                    DerivedFieldText(wanted[f], form->DecimalSeparator()).startsWith(field->text()))
                    << field->text().toStdString();
                EXPECT_EQ(value, field->NumericValue());
                EXPECT_NEAR(value, wanted[f], 0.005);
            }
            EXPECT_EQ(s.time, 0.0);
            EXPECT_FALSE(form->Timer1->Enabled());
            EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Start"));
            EXPECT_EQ(form->PlotChart1->ItemCount(), 7u) << "no trace is left";
            EXPECT_EQ(form->RadioGroup1->ItemIndex(), 1);
            EXPECT_TRUE(form->CheckBox1->isChecked());
            EXPECT_TRUE(form->CheckBox2->isChecked());
            EXPECT_EQ(form->PlotChart1->RangeLoX(), -10.0) << "the centred view";
            // The throws are games of catch; an example after one ends it.
            EXPECT_EQ(form->Model()->Game().Target(),
                      preset.target.value_or(CatchTarget{CatchTarget::Place::None, {}, 0.5}));
        }
    }
    // The hit radius the class chose outlasts the game.
    form->Model()->SetTarget({CatchTarget::Place::Start, {}, 1.0});
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, entries[0], presets));
    EXPECT_EQ(form->Model()->Game().Target(), (CatchTarget{CatchTarget::Place::None, {}, 1.0}));
}

// The throw as its fields show it, which is what the run takes: half a turn
// after it leaves (5, 0), the point is back beside the thrower, carried there
// by O'x'y', within half a pixel of the chart.
TEST_F(LessonMaterialTest, TheThrowAsItsFieldsShowItComesBackToTheThrower) {
    // Kept in a local so that begin() and end() belong to the same range, whatever All() returns.
    const auto presets = Presets::All();
    const auto throwing = std::find_if(presets.begin(), presets.end(), [](const Preset& p) {
        return p.name == QStringLiteral("Rzut do siebie (powrót po pół obrotu)");
    });
    ASSERT_NE(throwing, presets.end());
    QMenu* menu = form->ChartEntries()->PresetsMenu();
    // The distance from the first preset serves as the index of the menu entry, which holds as
    // long as the menu lists the presets in their own order.
    ASSERT_TRUE(
        ChooseInChartMenu(*form->PlotChart1, menu->actions().at(throwing - presets.begin()), menu));
    const RunState s = form->Snapshot();
    // Half a turn lasts pi / omega seconds, so omega must be positive for this to be a time after
    // the throw. The parameters come from the snapshot, not from the preset.
    const PathPoint back =
        PathTable::At({s.motion.x0, s.motion.y0, s.motion.vx, s.motion.vy, s.motion.omega},
                      std::numbers::pi / s.motion.omega);
    // At 20.5 pixels a unit in the centred view 0.03 is about 0.6 of a pixel; at the corner view's
    // 41 it is about 1.2.
    EXPECT_LE(std::hypot(back.xr - 5, back.yr), 0.03);
}

// Counts rows as the run grows, then reads the same last row under two locales. The start at time
// 0 has a row too, so n ticks give n + 2 rows with the header.
TEST_F(LessonMaterialTest, DataHasARowForEveryStepInTheLocalesNumbers) {
    QStringList rows = DataRows();
    ASSERT_EQ(rows.size(), 2) << "the header and time 0";
    EXPECT_EQ(rows[0], QStringLiteral("t [s]\tx\ty\tx'\ty'\tr"));
    EXPECT_EQ(rows[1], QStringLiteral("0.0\t5.0000\t0.0000\t5.0000\t0.0000\t5.0000"));
    Run(1);
    EXPECT_EQ(DataRows().size(), 3);
    // With the tick above this makes 50, that is 5.0 s: 51 rows for the times 0.0 to 5.0 and the
    // header, 52 in all.
    Ticks(49);
    rows = DataRows();
    ASSERT_EQ(rows.size(), 52);
    // The prefix ends with a tab, so 10.0000 must be the whole y value; the columns after it are
    // not compared.
    EXPECT_TRUE(rows.last().startsWith(QStringLiteral("5.0\t5.0000\t10.0000\t")));
    EXPECT_TRUE(form->Timer1->Enabled()) << "copying leaves the run going";

    // No tick comes between the two copies, so the last row is the same moment and just its
    // decimal separator changes.
    form->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    rows = DataRows();
    EXPECT_TRUE(rows.last().startsWith(QStringLiteral("5,0\t5,0000\t10,0000\t")))
        << rows.last().toStdString();
}

TEST_F(LessonMaterialTest, SetupCopiedAndPastedBackRestoresEverything) {
    // A value of its own in every field, so none can stand in for another.
    form->NumEdit1->SetText(QStringLiteral("3.25"));
    // Finer than two decimals on purpose: a copy rounded to two would lose the value, and the
    // exact comparisons below would fail.
    form->NumEdit2->SetText(QStringLiteral("-1.5e-3"));
    form->NumEdit3->SetText(QStringLiteral("0.75"));
    form->NumEdit4->SetText(QStringLiteral("-2.50"));
    form->NumEdit5->SetText(QStringLiteral("-0.125"));
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    QTest::mouseClick(form->RadioGroup1->Button(1), Qt::LeftButton);
    // Taken before the copy, as the reference for both the copied line and the restored options.
    const Seen saved = Now();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->CopySetupEntry()));
    const QString line = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(line.contains(QStringLiteral("obserwator=O'x'y'"))) << line.toStdString();
    // Each key names its own field's value.
    QMap<QString, QString> copied;
    // Parts without exactly one equals sign are passed over, so other text in the line does no
    // harm. Trimming removes the blanks around a part, which would otherwise end up in its key.
    for (const QString& part : line.split(u';')) {
        const QStringList keyAndValue = part.trimmed().split(u'=');
        if (keyAndValue.size() == 2)
            copied[keyAndValue[0]] = keyAndValue[1];
    }
    const std::pair<const char*, double> named[] = {
        {"Xo", saved.state.motion.x0},   {"Yo", saved.state.motion.y0},
        {"Vx", saved.state.motion.vx},   {"Vy", saved.state.motion.vy},
        {"ω", saved.state.motion.omega},
    };
    for (const auto& [key, value] : named) {
        bool read = false;
        EXPECT_EQ(copied.value(QString::fromUtf8(key)).toDouble(&read), value) << key;
        EXPECT_TRUE(read) << key << " in " << line.toStdString();
    }

    // Change everything, run, then paste.
    form->NumEdit1->SetText(QStringLiteral("1.00"));
    form->NumEdit2->SetText(QStringLiteral("2"));
    form->NumEdit3->SetText(QStringLiteral("3.00"));
    form->NumEdit4->SetText(QStringLiteral("4.00"));
    form->NumEdit5->SetText(QStringLiteral("0.5"));
    // The three clicks reverse the choices made before the copy. The boxes have to be clicked
    // before Run, which disables them.
    QTest::mouseClick(form->RadioGroup1->Button(0), Qt::LeftButton);
    QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    Run(9);
    QGuiApplication::clipboard()->setText(line);
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->PasteSetupEntry()));
    // Each value back in its own field, the options as they were, and the run
    // stopped at its start.
    const Seen restored = Now();
    // Compared with the numbers typed above rather than with the saved snapshot, so a value
    // misread the same way both times would still show.
    EXPECT_EQ(restored.state.motion.x0, 3.25);
    EXPECT_EQ(restored.state.motion.y0, -1.5e-3);
    EXPECT_EQ(restored.state.motion.vx, 0.75);
    EXPECT_EQ(restored.state.motion.vy, -2.5);
    EXPECT_EQ(restored.state.motion.omega, -0.125);
    EXPECT_EQ(restored.state.time, 0.0);
    EXPECT_EQ(restored.observer, saved.observer);
    EXPECT_EQ(restored.centred, saved.centred);
    EXPECT_EQ(restored.point, saved.point);
    EXPECT_FALSE(restored.running);
    EXPECT_EQ(form->PlotChart1->RangeLoX(), -10.0) << "the centred view";
}

TEST_F(LessonMaterialTest, BadPastesSayWhyAndChangeNothing) {
    Run(6);
    const Seen before = Now();
    const QImage picture = form->PlotChart1->Picture();
    const QString longLine = QStringLiteral("Xo=") + QString(100000, u'7');
    struct Case {
        QString clipboard;
        QString message; // empty: the message only has to be there
        bool image = false;
    };
    const Case cases[] = {
        {QStringLiteral("Xo=5; Zo=1"), {}},
        {QStringLiteral("Xo=2e400"), QStringLiteral("Nie można odczytać wartości Xo: „2e400”.")},
        {QStringLiteral("Yo=1e400"),
         QStringLiteral("Wartość Yo to liczba spoza zakresu: „1e400”.")},
        // The good values before the bad one are not taken either.
        {QStringLiteral("Xo=3; punkt=tak; obserwator=O'x'y'; Vx=abc"),
         QStringLiteral("Nie można odczytać wartości Vx: „abc”.")},
        // Read whole, but more than the field holds: ω = 0.000 would stop the disc.
        {QStringLiteral("Xo=3; ω=0.0005"),
         QStringLiteral("Wartość ω ma za dużo miejsc po przecinku: „0.0005” (pole przyjmuje "
                        "najwyżej 3).")},
        // The first part that fails is named, as it was written.
        {QStringLiteral("Vx=1,234; Vy=abc"),
         QStringLiteral("Wartość Vx ma za dużo miejsc po przecinku: „1,234” (pole przyjmuje "
                        "najwyżej 2).")},
        {QStringLiteral("lorem ipsum"), QStringLiteral("Schowek nie zawiera ustawień Vantelo.")},
        {QString(), QStringLiteral("Schowek nie zawiera ustawień Vantelo.")},
        {longLine, {}},
        {{}, QStringLiteral("Schowek nie zawiera ustawień Vantelo."), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard.left(40).toStdString());
        if (c.image) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::blue);
            QGuiApplication::clipboard()->setImage(image);
        } else {
            QGuiApplication::clipboard()->setText(c.clipboard);
        }
        ErrorBoxWatcher watcher;
        ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->PasteSetupEntry()));
        ASSERT_EQ(watcher.Boxes().size(), 1u);
        const auto& box = watcher.Boxes().front();
        EXPECT_EQ(box.title, QStringLiteral("Vantelo"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(box.text.toStdString(), c.message.toStdString());
        }
        EXPECT_LE(box.text.size(), 160) << "quotes at most 40 characters of the clipboard";
        ExpectSame(Now(), before);
        EXPECT_EQ(form->PlotChart1->Picture(), picture);
    }
}

// Disabling the control with the focus makes Qt pass the focus on. Were it to land in a numeric
// field, that field would take Ctrl+C for its own text and the chart would not be copied.
TEST_F(LessonMaterialTest, CtrlCAfterStartCopiesTheChartNotAField) {
    // Ticking the box puts the focus on it; Start disables it.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->CheckBox1);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    ASSERT_FALSE(form->CheckBox1->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr)
        << "the focus stays off the fields";
    Ticks(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasImage()) << "copied: " << copied->text().toStdString();
    // QImage equality also compares the pixel format, and the clipboard may hand back another one
    // than the chart uses, so both are converted first.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              form->PlotChart1->Picture().convertToFormat(QImage::Format_RGB32));

    // A field the user picked still copies its own text.
    QTest::mouseClick(form->NumEdit1, Qt::LeftButton);
    // A line edit copies just its selection, so the whole text has to be selected for "5.00" to
    // arrive.
    form->NumEdit1->selectAll();
    QTest::keyClick(form->NumEdit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5.00"));
}

} // namespace
