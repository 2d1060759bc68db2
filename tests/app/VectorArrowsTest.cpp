/*
 * Drives the main form as a user would, through clicks, menu entries and timer ticks, and checks
 * the arrows that the chart draws for velocity and the inertial forces. What is drawn follows from
 * three choices: whether the point is shown, which observer is selected and which entries are
 * ticked. The tests read the result back from the chart's overlay when they count or measure
 * arrows, and from its picture when pixels matter. The point has to be shown before an arrow can
 * appear, and the run started before ticks are used to move it.
 */
#include "ChartFixture.h"
#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "Scene.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Vector = VectorChoice::Vector;
// Velocity is drawn for either observer; the three after it are forces, drawn only in O'x'y'.
constexpr std::array AllVectors{Vector::Velocity, Vector::Coriolis, Vector::Centrifugal,
                                Vector::InertialSum};

class VectorArrowsTest : public FormTest {
protected:
    // Gives the menu's own action, so a test can tick it directly without opening the menu.
    QAction* Entry(Vector vector) { return form->ChartEntries()->VectorEntry(vector); }
    // Button 1 selects O'x'y' and button 0 selects Oxy.
    void ObserverRotating(TForm1& f) {
        QTest::mouseClick(f.RadioGroup1->Button(1), Qt::LeftButton);
    }
    // The click toggles the box, so call this once for a form: a second call would hide the point
    // again.
    void PointShown(TForm1& f) { QTest::mouseClick(f.CheckBox1, Qt::LeftButton); }
    // Counts everything in the overlay, so the number means arrows only while the time marks,
    // which are drawn there too, are off.
    int ArrowsDrawn() const { return static_cast<int>(form->PlotChart1->Overlay().size()); }
    // The tip the open menu shows as the pointer rests on the entry; empty
    // when it shows none.
    static QString ShownTip(QMenu& menu, QAction* entry) {
        // A tip left from the entry asked about before would otherwise be taken for this one's.
        // The wait gives it up to 2 seconds to go.
        if (QToolTip::isVisible()) {
            QToolTip::hideText(); // it fades a moment before it goes
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        }
        const QPoint at = menu.actionGeometry(entry).center();
        // Sending the help event directly avoids the hover delay: the menu has handled it by the
        // time sendEvent returns, so the visibility can be read at once.
        QHelpEvent event(QEvent::ToolTip, at, menu.mapToGlobal(at));
        QApplication::sendEvent(&menu, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(VectorArrowsTest, ForceEntriesAreOffInOxyAndOnInTheRotatingFrame) {
    for (const Vector vector : AllVectors)
        EXPECT_FALSE(Entry(vector)->isChecked()) << "nothing is drawn at start-up";
    EXPECT_TRUE(Entry(Vector::Velocity)->isEnabled());
    // What the open menu shows with the pointer resting on a force entry: in
    // Oxy why it is off; in O'x'y' nothing, as its name says it all and a tip
    // would cover the entry below.
    struct Case {
        // Index of the button in RadioGroup1.
        int observer;
        bool enabled;
        QString tip;
    };
    const QString noForces = QStringLiteral("W układzie inercjalnym nie ma sił bezwładności");
    // Oxy comes twice so that the way back is covered too: the entries must be disabled again and
    // the tip must return after O'x'y' had none.
    const Case cases[] = {{0, false, noForces}, {1, true, {}}, {0, false, noForces}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.observer);
        QTest::mouseClick(form->RadioGroup1->Button(c.observer), Qt::LeftButton);
        OpenChartMenu(*form->PlotChart1);
        QMenu* vectors = form->ChartEntries()->VectorsMenu();
        ASSERT_TRUE(OpenSubmenu(*form->PlotChart1, *vectors));
        EXPECT_TRUE(Entry(Vector::Velocity)->isEnabled());
        for (const Vector force : {Vector::Coriolis, Vector::Centrifugal, Vector::InertialSum}) {
            EXPECT_EQ(Entry(force)->isEnabled(), c.enabled);
            EXPECT_EQ(ShownTip(*vectors, Entry(force)).toStdString(), c.tip.toStdString())
                << Entry(force)->text().toStdString();
        }
        CloseChartMenu();
    }
    // The last case ends in Oxy with a tip showing, and tooltips are shared by the whole
    // application, so it would outlive this test.
    QToolTip::hideText();
}

TEST_F(VectorArrowsTest, ArrowsShowOnlyWithThePointAndForcesOnlyInTheRotatingFrame) {
    for (const Vector vector : AllVectors)
        Entry(vector)->setChecked(true);
    EXPECT_EQ(ArrowsDrawn(), 0) << "the point is hidden";
    PointShown(*form);
    // In Oxy the velocity alone; the force entries stay ticked but draw nothing.
    EXPECT_EQ(ArrowsDrawn(), 1);
    ObserverRotating(*form);
    // At the start values the point rests in O'x'y': no velocity and no
    // Coriolis force, only the centrifugal force and the sum, both outward.
    EXPECT_EQ(ArrowsDrawn(), 2);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Ticks(*form, 5);
    // Once the point moves in O'x'y', the velocity and the Coriolis force join the two arrows
    // drawn at rest: 2 + 2 = 4.
    EXPECT_EQ(ArrowsDrawn(), 4);
    const QString description = form->PlotChart1->accessibleDescription();
    EXPECT_TRUE(description.contains(QStringLiteral("Prędkość: (")));
    EXPECT_TRUE(description.contains(QStringLiteral("Siła Coriolisa: (")));
    EXPECT_TRUE(description.contains(QStringLiteral("Siła odśrodkowa: (")));
    EXPECT_TRUE(description.contains(QStringLiteral("Suma sił bezwładności: (")));
    for (const ChartItem& arrow : form->PlotChart1->Overlay()) {
        EXPECT_EQ(arrow.X1, form->SceneItems().PointMark->X1) << "arrows start at the point";
        EXPECT_EQ(arrow.Y1, form->SceneItems().PointMark->Y1);
    }
}

TEST_F(VectorArrowsTest, ChoosingAnEntryRedrawsAtOnceWithoutRestartingTheRun) {
    PointShown(*form);
    ObserverRotating(*form);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Ticks(*form, 20);
    const QImage before = form->PlotChart1->Picture();
    const double time = form->Snapshot().time;
    // Arrows live in the overlay and not among the chart's items, so this count must stay the same
    // when one is added.
    const std::size_t trace = form->PlotChart1->ItemCount();

    Entry(Vector::Coriolis)->trigger();
    EXPECT_NE(form->PlotChart1->Picture(), before);
    EXPECT_EQ(form->Snapshot().time, time);
    EXPECT_EQ(form->PlotChart1->ItemCount(), trace);
    EXPECT_TRUE(form->Timer1->Enabled());

    // A longer scale, a longer arrow.
    const auto length = [&] {
        // Coriolis is the one entry ticked here, so its arrow is item 0. The overlay is read anew
        // at each call, which lets the second measurement see the redrawn arrow.
        const ChartItem& a = form->PlotChart1->Overlay().at(0);
        return std::hypot(a.X2 - a.X1, a.Y2 - a.Y1);
    };
    const double atOne = length();
    QAction* twice = form->ChartEntries()->ScaleMenu()->actions().at(3);
    ASSERT_EQ(twice->text(), QStringLiteral("×2"));
    twice->trigger();
    EXPECT_DOUBLE_EQ(length(), 2 * atOne);
    EXPECT_EQ(form->Snapshot().time, time);
    // The clipboard gets the arrows as shown.
    form->PlotChart1->CopyToClipboard();
    // Images of different formats compare unequal even when they look alike, so both are brought
    // to RGB32 first.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              form->PlotChart1->Picture().convertToFormat(QImage::Format_RGB32));
}

// A vector of magnitude m is drawn m times the chosen factor long, in the
// chart's units.
TEST_F(VectorArrowsTest, EachScaleEntryDrawsTheVectorItsFactorTimesLong) {
    PointShown(*form);
    Entry(Vector::Velocity)->setChecked(true);
    // No tick follows, so this speed stays the right reference for all the factors below.
    const RunState s = form->Snapshot();
    const double speed = std::hypot(s.motion.vx, s.motion.vy);
    // With zero speed the expected length would be zero at any factor, and the scale would go
    // untested.
    ASSERT_GT(speed, 0.0);
    QMenu* scales = form->ChartEntries()->ScaleMenu();
    // The scale starts at ×1, so in this order each choice changes it, and ×1 is tested as a
    // return from ×½.
    const std::pair<QString, double> cases[] = {
        {QStringLiteral("×4"), 4.0}, {QStringLiteral("×¼"), 0.25}, {QStringLiteral("×2"), 2.0},
        {QStringLiteral("×½"), 0.5}, {QStringLiteral("×1"), 1.0},
    };
    for (const auto& [text, factor] : cases) {
        SCOPED_TRACE(text.toStdString());
        QAction* entry = nullptr;
        for (QAction* action : scales->actions())
            if (action->text() == text)
                entry = action;
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, entry, scales));
        EXPECT_TRUE(entry->isChecked());
        ASSERT_EQ(ArrowsDrawn(), 1);
        const ChartItem& arrow = form->PlotChart1->Overlay().front();
        // The tolerance is relative: a speed of 2 at ×¼ must give 0.5 to within 5e-13.
        EXPECT_NEAR(std::hypot(arrow.X2 - arrow.X1, arrow.Y2 - arrow.Y1), speed * factor,
                    1e-12 * speed * factor);
    }
}

TEST_F(VectorArrowsTest, ArrowsOnThenOffLeaveEveryViewAsItWas) {
    // One form has had every arrow on and off again; the other never had any.
    TForm1 untouched(application);
    untouched.show();
    for (TForm1* f : {form.get(), &untouched})
        PointShown(*f);
    const auto compare = [&](const char* state) {
        // A fatal assertion in a lambda leaves just the lambda, so the later states are still
        // compared after a mismatch.
        ASSERT_EQ(form->PlotChart1->Picture(), untouched.PlotChart1->Picture()) << state;
    };
    // Both forms get the same change in the same order, so any difference in their pictures comes
    // from the arrows' past.
    const auto views = [&](auto&& change) {
        for (TForm1* f : {form.get(), &untouched})
            change(*f);
    };
    ObserverRotating(*form);
    for (const Vector vector : AllVectors)
        Entry(vector)->setChecked(true);
    // Back to Oxy, where the other form has stayed, since the pictures can match only under the
    // same observer.
    QTest::mouseClick(form->RadioGroup1->Button(0), Qt::LeftButton);
    for (const Vector vector : AllVectors)
        Entry(vector)->setChecked(false);
    compare("Oxy at rest");
    views([&](TForm1& f) {
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        Ticks(f, 30);
    });
    compare("Oxy after 30 ticks");
    views([&](TForm1& f) { ObserverRotating(f); });
    compare("O'x'y' at rest");
    views([&](TForm1& f) {
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        Ticks(f, 30);
    });
    compare("O'x'y' after 30 ticks");
    views([&](TForm1& f) {
        QTest::mouseClick(f.SpeedButton4, Qt::LeftButton);
        QTest::mouseClick(f.CheckBox2, Qt::LeftButton);
    });
    compare("centred at rest");
    views([&](TForm1& f) {
        QTest::mouseClick(f.SpeedButton3, Qt::LeftButton);
        Ticks(f, 30);
    });
    compare("centred after 30 ticks");
}

TEST_F(VectorArrowsTest, CachedPictureHoldsWithArrowsOverALongRun) {
    PointShown(*form);
    ObserverRotating(*form);
    for (const Vector vector : AllVectors)
        Entry(vector)->setChecked(true);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    for (int round = 0; round < 12; ++round) {
        Ticks(*form, 25);
        // Taking the picture every 25 ticks, up to 300, makes the cache carry over between rounds;
        // an old arrow left in it would differ from the fresh rendering.
        ASSERT_EQ(form->PlotChart1->Picture(), form->PlotChart1->RenderFromScratch())
            << "after " << (round + 1) * 25 << " ticks";
    }
}

} // namespace
