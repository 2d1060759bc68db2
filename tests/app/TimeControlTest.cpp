#include "TimeControl.h"
#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "GraphsWindow.h"
#include "MotionFields.h"
#include "PictureCheck.h"
#include "RunModel.h"
#include "RunView.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "SliderPart.h"
#include "TApplication.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"
#include "TimeEntries.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

class TimeControlTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
    }
    static std::unique_ptr<TForm1> Another(TApplication& application) {
        auto other = std::make_unique<TForm1>(application);
        other->show();
        return other;
    }
    // The run's view; its ticks are the test's own, so no real tick comes
    // in while a menu is open.
    static void Prepare(TForm1& f, Observer observer, bool centred) {
        f.CheckBox1->click();
        if (centred)
            f.CheckBox2->click();
        if (observer == Observer::Rotating)
            f.RadioGroup1->Button(1)->click();
    }
    // The tempo as a user picks it: "Czas" ▸ "Tempo" ▸ the entry.
    static void ChooseTempo(TForm1& f, int quarters) {
        TimeEntries& time = *f.ChartEntries()->Time();
        QAction* entry = nullptr;
        for (QAction* candidate : time.TempoMenu()->actions())
            if (candidate->data().toInt() == quarters)
                entry = candidate;
        ASSERT_NE(entry, nullptr);
        QMenu* menu = OpenChartMenu(*f.PlotChart1);
        ASSERT_TRUE(menu->isVisible());
        ASSERT_TRUE(OpenSubmenu(*f.PlotChart1, *time.Menu()));
        QTest::mouseClick(time.Menu(), Qt::LeftButton, {},
                          time.Menu()->actionGeometry(time.TempoMenu()->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return time.TempoMenu()->isVisible(); }, 2000));
        QTest::mouseClick(time.TempoMenu(), Qt::LeftButton, {},
                          time.TempoMenu()->actionGeometry(entry).center());
        CloseChartMenu();
        ASSERT_EQ(f.Model()->Tempo(), quarters);
    }
    static void Key(QWidget* window, Qt::Key key, bool repeat = false) {
        QTest::simulateEvent(window, true, key, {}, QString(), repeat);
        QTest::simulateEvent(window, false, key, {}, QString(), repeat);
    }
    ShowWindow* ShowAtZoomOne(TForm1& f) {
        ShowWindow* show = f.OpenShowWindow();
        show->showNormal();
        show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
        QApplication::processEvents();
        return show;
    }
    // Everything a view shows of the run.
    struct Seen {
        QImage main, left, right;
        QString time;
        std::size_t items;
    };
    static Seen Now(TForm1& f, ShowWindow& show) {
        return {f.PlotChart1->Picture(), show.Chart(Observer::Inertial)->Picture(),
                show.Chart(Observer::Rotating)->Picture(), show.TimeLabel()->text(),
                f.PlotChart1->ItemCount()};
    }
    static void ExpectSame(const Seen& a, const Seen& b, const char* when) {
        EXPECT_SAME_PICTURE(a.main, b.main) << when;
        EXPECT_SAME_PICTURE(a.left, b.left) << when;
        EXPECT_SAME_PICTURE(a.right, b.right) << when;
        EXPECT_EQ(a.time, b.time) << when;
        EXPECT_EQ(a.items, b.items) << when;
    }
};

// At every step's time the picture at any tempo is the designed run's.
TEST_F(TimeControlTest, EveryTempoShowsTheDesignedPictureAtEachStep) {
    for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
        for (const bool centred : {false, true}) {
            // Tempo 4 is left out because the designed form already runs at it.
            for (const int tempo : {1, 2, 8, 16}) {
                SCOPED_TRACE(testing::Message() << "observer " << static_cast<int>(observer)
                                                << ", centred " << centred << ", tempo " << tempo);
                auto designed = Another(application);
                auto tempoed = Another(application);
                Prepare(*designed, observer, centred);
                Prepare(*tempoed, observer, centred);
                ChooseTempo(*tempoed, tempo);
                int seconds = 0;
                for (const int at : {1, 2, 5, 30}) {
                    // The times are totals, so only the difference is ticked: from 2 s to 5 s is
                    // 30 ticks of a step each.
                    Ticks(*designed, (at - seconds) * 10);
                    seconds = at;
                    // Ticks as far as they land on or before the time, and
                    // steps (F8) where a tick at x4 would pass it.
                    const std::int64_t wanted = at * 40;
                    // For 1 s at ×4 the goal is 40 quarters: ticks reach 16 and 32, a third would
                    // reach 48, so two steps of 4 finish at 40. At tempos 1, 2 and 8 the ticks
                    // land on 40 by themselves.
                    while (tempoed->Snapshot().Quarters() + tempo <= wanted)
                        Ticks(*tempoed, 1);
                    // Two forms are open, and F8 must reach the one that is behind.
                    QApplication::setActiveWindow(tempoed.get());
                    while (tempoed->Snapshot().Quarters() < wanted)
                        QTest::keyClick(tempoed.get(), Qt::Key_F8);
                    // The instants are compared before the pictures, so a wrong time is not
                    // reported as a wrong drawing.
                    ASSERT_EQ(tempoed->Snapshot().step, designed->Snapshot().step);
                    ASSERT_EQ(tempoed->Snapshot().quarter, 0);
                    ASSERT_SAME_PICTURE(tempoed->PlotChart1->Picture(),
                                        designed->PlotChart1->Picture())
                        << at << " s";
                }
            }
        }
    }
}

TEST_F(TimeControlTest, SlowTempoShowsTheInstantBetweenStepsAndTheLabelSaysSo) {
    Prepare(*form, Observer::Rotating, true);
    ShowWindow* show = ShowAtZoomOne(*form);
    ChooseTempo(*form, 1);
    Ticks(*form, 7); // 0.175 s
    EXPECT_EQ(form->Snapshot().step, 1);
    EXPECT_EQ(form->Snapshot().quarter, 3);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.175 s   ×¼"));
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u + 2u) << "a step's segment and one to the point";
    // The trace's table goes up to the last step at or before the time.
    form->ChartEntries()->CopyDataEntry()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts).size(), 3);
    // The tempo changes at the next tick and keeps the time, which still
    // reads as the instant it is, between the new tempo's steps; Wyczyść
    // keeps the tempo.
    QApplication::setActiveWindow(show);
    Key(show, Qt::Key_Plus);
    EXPECT_EQ(form->Model()->Tempo(), 2);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.175 s   ×½"));
    Ticks(*form, 1);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.225 s   ×½"));
    for (int i = 0; i < 5; ++i)
        Key(show, Qt::Key_Plus);
    EXPECT_EQ(form->Model()->Tempo(), 16) << "×4 at most";
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.225 s   ×4"));
    Key(show, Qt::Key_Minus);
    Key(show, Qt::Key_Minus);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.225 s")) << "×1 says no tempo";
    Ticks(*form, 1);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.325 s"));
    EXPECT_TRUE(
        form->PlotChart1->accessibleDescription().contains(QStringLiteral("Czas: 0.325 s.")))
        << form->PlotChart1->accessibleDescription().toStdString();
    Key(show, Qt::Key_F7);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.3 s")) << "back on the grid";
    Key(show, Qt::Key_Minus);
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_EQ(form->Model()->Tempo(), 2);
}

// Forward k then back k is as though nothing had been stepped, in every view.
TEST_F(TimeControlTest, StepsForwardThenBackLeaveEveryViewAsItWas) {
    Prepare(*form, Observer::Rotating, false);
    ShowWindow* show = ShowAtZoomOne(*form);
    Ticks(*form, 12);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Stop
    // Taken once and compared after each of the three rounds, so anything a round leaves behind
    // would also show in the later ones.
    const Seen before = Now(*form, *show);
    for (const int k : {1, 10, 300}) {
        SCOPED_TRACE(k);
        for (int i = 0; i < k; ++i)
            QTest::keyClick(form.get(), Qt::Key_F8);
        // Rounds of 1, 10 and 300 reach steps 13, 22 and 312, and each returns to 12 before the
        // next begins.
        EXPECT_EQ(form->Snapshot().step, 12 + k);
        for (int i = 0; i < k; ++i)
            QTest::keyClick(form.get(), Qt::Key_F7);
        ExpectSame(Now(*form, *show), before, "back again");
    }
    // Back at the start does nothing.
    QTest::keyClick(form.get(), Qt::Key_F6);
    // Includes the item count, so a step back at 0 that drew or removed something would be noticed
    // even if the time stayed at 0.
    const Seen start = Now(*form, *show);
    QTest::keyClick(form.get(), Qt::Key_F7);
    ExpectSame(Now(*form, *show), start, "back at t = 0");
    EXPECT_EQ(form->Snapshot().time, 0.0);
}

// One run is carried through the states in turn, so each expected step counts on the keys before
// it: 5 ticks, F8 to 6, two back to 4, forward to 5, back to 4.
TEST_F(TimeControlTest, KeysInEachStateOfTheRun) {
    Prepare(*form, Observer::Inertial, false);
    ShowWindow* show = ShowAtZoomOne(*form);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Start
    Ticks(*form, 5);
    ASSERT_TRUE(form->Timer1->Enabled());
    // Running: a step stops the run first, then steps.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Start"));
    EXPECT_EQ(form->Snapshot().step, 6);
    // Stopped, in the show window: ← and → as F7 and F8, Space starts.
    QApplication::setActiveWindow(show);
    Key(show, Qt::Key_Left);
    Key(show, Qt::Key_Left);
    EXPECT_EQ(form->Snapshot().step, 4);
    Key(show, Qt::Key_Right);
    EXPECT_EQ(form->Snapshot().step, 5);
    Key(show, Qt::Key_F7);
    EXPECT_EQ(form->Snapshot().step, 4);
    // Held, F8 steps on with every repeat; F5 held starts only once.
    Key(show, Qt::Key_F8);
    for (int i = 0; i < 4; ++i)
        Key(show, Qt::Key_F8, true);
    // One press and four repeats are five steps, from 4 to 9.
    EXPECT_EQ(form->Snapshot().step, 9);
    Key(show, Qt::Key_Space);
    EXPECT_TRUE(form->Timer1->Enabled()) << "Space starts";
    Key(show, Qt::Key_Space);
    EXPECT_FALSE(form->Timer1->Enabled()) << "and stops";
    // Halted after a change of view: the button still down, no timer.
    Key(show, Qt::Key_Space);
    // Changing the observer takes the run from step 9 back to 0 and stops the timer, which is why
    // the next step forward gives 1 and not 10.
    form->RadioGroup1->Button(1)->click();
    ASSERT_FALSE(form->Timer1->Enabled());
    Key(show, Qt::Key_Right);
    EXPECT_EQ(form->Snapshot().step, 1);
    Key(show, Qt::Key_Left);
    EXPECT_EQ(form->Snapshot().step, 0);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.0 s"));
}

// The time bar, dragged as a user drags it: the nearest step shows, as a run
// stopped there would show it, in both windows.
TEST_F(TimeControlTest, TheTimeBarShowsTheStepUnderItsHandle) {
    Prepare(*form, Observer::Rotating, true);
    ShowWindow* show = ShowAtZoomOne(*form);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Start
    QSlider& bar = *show->TimeBar();
    // The range is in steps, so 100 is ten seconds. It grows when the run passes it, and 150 ticks
    // at ×1 make it 150.
    EXPECT_EQ(bar.maximum(), 100) << "ten seconds at least";
    Ticks(*form, 150);
    EXPECT_EQ(bar.maximum(), 150) << "as far as the run went";
    EXPECT_EQ(bar.value(), 150);
    EXPECT_EQ(bar.accessibleName(), QStringLiteral("Pasek czasu"));
    EXPECT_EQ(bar.accessibleDescription(), QStringLiteral("Czas: 15.0 s."));

    const QPoint handle = SliderPart(bar, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, handle);
    const int along = bar.width() * 3 / 10; // some way back along the bar
    // The drag is sent as two moves, so that the stop can be seen while the button is still held
    // down.
    QTest::mouseMove(&bar, handle - QPoint(along / 2, 0));
    EXPECT_FALSE(form->Timer1->Enabled()) << "dragging stops the run";
    QTest::mouseMove(&bar, handle - QPoint(along, 0));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, handle - QPoint(along, 0));
    const std::int64_t step = form->Snapshot().step;
    // The step reached depends on the bar's width and the handle's, so it is compared with the
    // bar's own value and only bounded by 0 and 150.
    EXPECT_EQ(step, bar.value());
    EXPECT_LT(step, 150);
    EXPECT_GT(step, 0);

    auto stopped = Another(application);
    Prepare(*stopped, Observer::Rotating, true);
    // This form never went past the step, while the dragged one has been to 150. Equal pictures
    // and item counts mean that nothing later than the shown time stays in view.
    Ticks(*stopped, static_cast<int>(step));
    ShowWindow* reference = ShowAtZoomOne(*stopped);
    ExpectSame(Now(*form, *show), Now(*stopped, *reference), "dragged back");
    // Its table ends at the time shown.
    form->ChartEntries()->CopyDataEntry()->trigger();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // Rows for steps 0 up to the step shown, which are step + 1, and one more line.
    EXPECT_EQ(rows.size(), 2 + step);

    QApplication::setActiveWindow(show);
    Key(show, Qt::Key_End);
    // Dragging back changed the time shown but not the furthest time reached, so End still finds
    // 150.
    EXPECT_EQ(form->Snapshot().step, 150) << "End: the furthest time reached";
    Key(show, Qt::Key_Home);
    EXPECT_EQ(form->Snapshot().step, 0);
    EXPECT_EQ(bar.maximum(), 150) << "the range keeps what was reached";
    QTest::keyClick(form.get(), Qt::Key_F6);
    EXPECT_EQ(bar.maximum(), 100) << "until the next reset";
}

// The handle held still while the run goes on, or over a reset: let go, it
// shows the step shown, and a handle the bar believes held with no button
// down, its release lost to a box, follows the run again.
TEST_F(TimeControlTest, ALetGoHandleShowsTheStepShown) {
    Prepare(*form, Observer::Rotating, true);
    ShowWindow* show = ShowAtZoomOne(*form);
    QSlider& bar = *show->TimeBar();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Start
    Ticks(*form, 150);
    const QPoint handle = SliderPart(bar, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, handle);
    Ticks(*form, 20);
    EXPECT_EQ(bar.value(), 150) << "held where the hand has it";
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, handle);
    EXPECT_EQ(form->Snapshot().step, 170);
    EXPECT_EQ(bar.value(), 170);

    const QPoint held = SliderPart(bar, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, held);
    QTest::keyClick(form.get(), Qt::Key_F6);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, held);
    EXPECT_EQ(form->Snapshot().step, 0);
    EXPECT_EQ(bar.value(), 0);

    // The release lost to another window, as to an error box.
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // Start
    const QPoint lost = SliderPart(bar, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, lost);
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(bar.isSliderDown());
    Ticks(*form, 12);
    EXPECT_FALSE(bar.isSliderDown());
    EXPECT_EQ(bar.value(), form->Snapshot().step);
    EXPECT_EQ(bar.value(), 12);
    // Let go for good: the next press on the handle holds it again.
    const QPoint again = SliderPart(bar, QStyle::SC_SliderHandle).center();
    QTest::mousePress(&bar, Qt::LeftButton, {}, again);
    EXPECT_TRUE(bar.isSliderDown());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, again);
}

// A click on the groove takes the handle to the pointer, as in a video
// player, where Page Up and Page Down still go a second at a time; End goes
// to the furthest instant reached, between two steps included.
TEST_F(TimeControlTest, AClickOnTheTimeBarJumpsThereAndEndReachesTheFurthestQuarter) {
    Prepare(*form, Observer::Rotating, true);
    ShowWindow* show = ShowAtZoomOne(*form);
    QSlider& bar = *show->TimeBar();
    Ticks(*form, 150);
    const QRect groove = SliderPart(bar, QStyle::SC_SliderGroove);
    // The order takes the handle back, forward and back again, so a jump is tried in both
    // directions.
    for (const int tenths : {2, 7, 5}) {
        const QPoint at(groove.left() + groove.width() * tenths / 10, groove.center().y());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, at);
        // The nearest step: half a step's pixels away at most.
        const QRect handle = SliderPart(bar, QStyle::SC_SliderHandle);
        // The handle's travel is the groove less the handle's own width. With a groove of 600
        // pixels, a handle of 16 and 150 steps, half a step is 584 / 300, just under 2 pixels; one
        // more pixel is allowed for rounding.
        const double halfStep = (groove.width() - handle.width()) / (2.0 * bar.maximum());
        EXPECT_LE(std::abs(handle.center().x() - at.x()), halfStep + 1)
            << tenths << " tenths along";
        // The pointer is measured along the whole groove but the value along the shorter travel,
        // so the two differ slightly away from the middle. Two steps cover that: 2 tenths of 150
        // is 30, give or take 2.
        EXPECT_NEAR(bar.value(), bar.maximum() * tenths / 10.0, 2.0) << tenths << " tenths along";
        EXPECT_EQ(form->Snapshot().step, bar.value());
    }
    const std::int64_t clicked = form->Snapshot().step;
    QApplication::setActiveWindow(show);
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_PageUp);
    EXPECT_EQ(form->Snapshot().step, clicked + 10) << "a page is a second";
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_EQ(form->Snapshot().step, clicked);

    QTest::keyClick(form.get(), Qt::Key_F6);
    ChooseTempo(*form, 1);
    Ticks(*form, 17); // 0.425 s at ×¼
    QApplication::setActiveWindow(show);
    for (int i = 0; i < 3; ++i)
        Key(show, Qt::Key_F7);
    // The first step back goes from 17 quarters to 16, the start of its own step; the next two go
    // to 12 and 8.
    EXPECT_EQ(form->Snapshot().Quarters(), 8);
    Key(show, Qt::Key_End);
    EXPECT_EQ(form->Snapshot().Quarters(), 17) << "End: the furthest instant reached";
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.425 s   ×¼"));
}

// One instant reads the same in every place that shows the time, with the
// decimals its tempo's steps need.
TEST_F(TimeControlTest, EveryPlaceShowsTheTimeWithTheTempoDecimals) {
    ShowWindow* show = ShowAtZoomOne(*form);
    GraphsWindow* graphs = form->OpenGraphsWindow();
    // Ticks times tempo times 0.025 s gives the time: 33 × 2 is 66 quarters, 1.65 s. The case with
    // tempo 16 must stay last, because the readout checked after the loop expects its 1.2 s.
    const struct {
        int tempo;
        int ticks;
        const char* time;
    } cases[] = {{2, 33, "1.65"}, {1, 3, "0.075"}, {1, 5, "0.125"}, {4, 17, "1.7"}, {16, 3, "1.2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        QTest::keyClick(form.get(), Qt::Key_F6);
        // A reset keeps the tempo of the case before, so each case sets its own before it ticks.
        form->Model()->SetTempo(c.tempo);
        Ticks(*form, c.ticks);
        const QString time = QString::fromLatin1(c.time);
        EXPECT_TRUE(show->TimeLabel()->text().startsWith(QStringLiteral("t = %1 s").arg(time)))
            << show->TimeLabel()->text().toStdString();
        const QString said = QStringLiteral("Czas: %1 s.").arg(time);
        EXPECT_EQ(show->TimeBar()->accessibleDescription(), said);
        EXPECT_TRUE(form->PlotChart1->accessibleDescription().contains(said));
        EXPECT_TRUE(show->Chart(Observer::Rotating)->accessibleDescription().contains(said));
        EXPECT_TRUE(graphs->CursorText().startsWith(QStringLiteral("t = %1 s:").arg(time)))
            << graphs->CursorText().toStdString();
    }
    // The readout at the pointer, at the last case's tempo and time.
    QApplication::setActiveWindow(form.get());
    QTest::mouseMove(form->PlotChart1, {117, 278});
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("t = 1.2 s")))
        << QToolTip::text().toStdString();
    // The readout is already open, and its text must follow the tempo without a tick or a move of
    // the mouse: two decimals now, for the same 48 quarters.
    form->Model()->SetTempo(2);
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("t = 1.20 s")))
        << "a new tempo, the same instant: " << QToolTip::text().toStdString();
    // The tooltip belongs to the whole application; left open, it could satisfy a later wait for
    // one.
    QToolTip::hideText();
}

// The point past the largest double a quarter into the eleventh step: each
// move that fails there leaves every window drawn at the instant the run is
// then told to be at, however it got there.
TEST_F(TimeControlTest, AfterAFailedStepEveryWindowShowsTheInstantTheRunIsAt) {
    ASSERT_NO_FATAL_FAILURE(EnterMotion(*form, "7e306", "0", "17e307", "2", "0.4"));
    form->CheckBox1->click();
    TimeControl& time = *form->Time();
    const RunState& run = form->Model()->State();
    ErrorBoxWatcher watcher;
    time.GoToStep(10);
    ASSERT_TRUE(watcher.Boxes().empty());
    const double atTen = run.time;

    // A quarter on fails at once, and takes nothing.
    time.GoTo(41);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(run.Quarters(), 40);
    EXPECT_EQ(run.time, atTen);

    // From the start to the twelfth step, which fails at the eleventh: the
    // chart shows the steps that went.
    time.GoTo(0);
    time.GoToStep(12);
    ASSERT_EQ(watcher.Boxes().size(), 2u);
    EXPECT_EQ(run.step, 11);
    const QImage shown = form->PlotChart1->Picture();
    form->PlotChart1->Redraw();
    EXPECT_SAME_PICTURE(shown, form->PlotChart1->Picture()) << "drawn as the items stand";

    // Two more failing steps, and the show window opened only then.
    time.StepForward();
    time.StepForward();
    ASSERT_EQ(watcher.Boxes().size(), 4u);
    ASSERT_EQ(run.step, 13);
    ShowWindow* show = ShowAtZoomOne(*form);
    EXPECT_EQ(show->TimeLabel()->text(),
              ShowLayout::TimeText(run.time, form->Model()->Tempo(), form->Model()->TimeGrain()));

    // A tick at ×4 from the eighth step, which fails at its third: the chart
    // shows the two steps that went, as the show window does.
    time.GoToStep(8);
    form->Model()->SetTempo(16);
    Ticks(*form, 1);
    ASSERT_EQ(watcher.Boxes().size(), 5u);
    EXPECT_EQ(run.step, 11);
    const QImage ticked = form->PlotChart1->Picture();
    form->PlotChart1->Redraw();
    EXPECT_SAME_PICTURE(ticked, form->PlotChart1->Picture()) << "drawn as the items stand";
}

// The time control on a chart of its own, with no window around it: the
// rules of moving the run's time, in quarters of a step.
class TimeControlRules : public ::testing::Test {
protected:
    // The view is built before the model publishes, and both are given the same starting state, so
    // they agree on the time from the first move.
    TimeControlRules() {
        lead.Build(Start());
        model.PublishReset(Start());
    }
    // Returns a new state at time 0 by value, so a test can alter its copy before it restarts with
    // it.
    static RunState Start() {
        RunState run;
        run.motion = {5, 0, 0, 2, 0.4};
        run.pointShown = true;
        return run;
    }
    // A reset, as Wyczyść makes one.
    void Restart(const RunState& run) {
        // View and model are reset together; with one left out, their times would no longer match.
        lead.Reset(run);
        model.PublishReset(run);
    }

    // Members are built in the order they are declared: the view needs the chart and the model,
    // and the time control needs the model, the view and the application. Reordering them would
    // hand out references to objects not yet built.
    TPlotChart chart;
    RunModel model;
    RunView lead{chart, model};
    TApplication application;
    TimeControl time{model, lead, application};
};

using Move = std::function<void(TimeControl&)>;
Move To(std::int64_t quarters) {
    // The number is captured by value, because the move is kept in a table and runs long after
    // this function has returned.
    return [quarters](TimeControl& t) { t.GoTo(quarters); };
}
Move Back() {
    return [](TimeControl& t) { t.StepBack(); };
}
Move Forward() {
    return [](TimeControl& t) { t.StepForward(); };
}
// Sets the tempo as part of the move, so one case can mix tempos from tick to tick.
Move TickAt(int tempo) {
    return [tempo](TimeControl& t) {
        t.SetTempo(tempo);
        t.Tick();
    };
}

TEST_F(TimeControlRules, EachMoveLandsOnItsInstantAndIsPublishedOnce) {
    struct Case {
        const char* name;
        std::vector<Move> before;
        Move move;
        std::int64_t quarters; // where the move lands
        std::int64_t furthest; // the furthest instant reached after it
    };
    // Steps go to whole steps, while ticks add their quarters to wherever the time is. From 22,
    // which is step 5 and two quarters, back gives 20 and forward 24, yet a tick of 4 from 2 gives
    // 6. The furthest instant grows with the time and never shrinks on a move back.
    const Case cases[] = {
        {"back from a quarter goes to its own step", {To(22)}, Back(), 20, 22},
        {"back from a step goes to the one before", {To(20)}, Back(), 16, 20},
        {"back from the first quarter goes to the start", {To(1)}, Back(), 0, 1},
        {"forward from a quarter goes to the next step", {To(22)}, Forward(), 24, 24},
        {"forward before the furthest keeps the furthest", {To(40), To(8)}, Forward(), 12, 40},
        {"forward past the furthest reached moves it on", {To(40)}, Forward(), 44, 44},
        {"a jump before the start is the start", {To(12)}, To(-8), 0, 12},
        {"a quarter a tick, then four steps a tick",
         {TickAt(1), TickAt(1), TickAt(1)},
         TickAt(16),
         19,
         19},
        {"half a step a tick, then a step a tick", {TickAt(2)}, TickAt(4), 6, 6},
        {"four steps a tick, then a quarter a tick", {TickAt(16)}, TickAt(1), 17, 17},
        {"back after ticks between two steps", {TickAt(2), TickAt(2), TickAt(2)}, Back(), 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the time and the furthest instant must start from 0
        // again.
        Restart(Start());
        for (const Move& move : c.before)
            move(time);
        // Made after the preparing moves, so it counts the tested move alone.
        QSignalSpy moves(&model, &RunModel::Stepped);
        const double before = model.State().time;
        c.move(time);
        const RunState& run = model.State();
        // Must stop the test on failure, as the next line reads the first entry of the list.
        ASSERT_EQ(moves.count(), 1);
        EXPECT_EQ(moves.front().front().toDouble(), before) << "the time the move left";
        EXPECT_EQ(run.Quarters(), c.quarters);
        EXPECT_EQ(run.quarter, c.quarters % RunState::QuartersPerStep);
        EXPECT_EQ(run.furthestQuarters, c.furthest);
        // Exact equality, since both must hold the very same number; the check against 0.025 times
        // the quarters needs a tolerance, as 0.025 has no exact binary form.
        EXPECT_EQ(run.time, lead.Time()) << "the model has the time the view shows";
        EXPECT_NEAR(run.time, 0.025 * static_cast<double>(c.quarters), 1e-12);
    }
}

TEST_F(TimeControlRules, BackAtTheStartMovesNothingAndPublishesNothing) {
    QSignalSpy moves(&model, &RunModel::Stepped);
    time.StepBack();
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(model.State().Quarters(), 0);
}

TEST_F(TimeControlRules, AMoveStopsARunThatGoesButATickDoesNot) {
    QSignalSpy stops(&time, &TimeControl::StartStopRequested);
    model.PublishRunning(true);
    // Besides showing that a tick asks for no stop, this takes the time to 4 quarters. The moves
    // then go 8, 12, 8, 4, 40, 40, so a step back is never tried at 0, where it does nothing.
    time.Tick();
    EXPECT_EQ(stops.count(), 0);
    for (const Move& move : {Forward(), Back(), To(40)}) {
        move(time);
        EXPECT_EQ(stops.count(), 1) << "asked once, as the running run stops";
        // The control only asks for the stop by its signal, and nothing here answers it, so the
        // test reports the run as stopped itself.
        model.PublishRunning(false);
        stops.clear();
        move(time);
        EXPECT_EQ(stops.count(), 0) << "a stopped run is not started";
        model.PublishRunning(true);
    }
}

TEST_F(TimeControlRules, AFailedStepIsPublishedWithTheTimeItTook) {
    RunState run = Start();
    // A step adds a tenth of this, 1.7e307: ten steps give 1.7e308, and the eleventh gives
    // 1.87e308, above the largest double, about 1.8e308.
    run.motion.vx = 1.7e308; // past the largest double on the eleventh step
    Restart(run);
    QSignalSpy moves(&model, &RunModel::Stepped);
    int ticks = 0;
    EXPECT_THROW(
        {
            while (ticks < 20) {
                // Counted before the tick, so the tick that throws is included. The limit of 20
                // ends the loop if nothing throws.
                ++ticks;
                time.Tick();
            }
        },
        std::exception);
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(moves.count(), 11) << "the failed step too";
    // Eleven steps of 0.1 s: the time of the failed step is kept, and the view and the model still
    // agree on it.
    EXPECT_NEAR(model.State().time, 1.1, 1e-9);
    EXPECT_EQ(model.State().time, lead.Time());
}

// Past the largest double a quarter into the eleventh step: that quarter
// fails and leaves the run at the tenth step, its time and its scene.
TEST_F(TimeControlRules, AFailedQuarterLeavesTheRunAtItsStep) {
    RunState run = Start();
    run.motion.x0 = 7e306;
    run.motion.vx = 1.7e308;
    Restart(run);
    for (int i = 0; i < 10; ++i)
        time.Tick();
    const double atTen = model.State().time;
    const double x = lead.Items().PointMark->X1;
    time.SetTempo(1);
    EXPECT_THROW(time.Tick(), std::exception);
    EXPECT_EQ(model.State().Quarters(), 40);
    EXPECT_EQ(model.State().time, atTen);
    EXPECT_EQ(lead.Time(), atTen);
    EXPECT_EQ(lead.Items().PointMark->X1, x);
    EXPECT_THROW(time.Tick(), std::exception) << "and fails the same way again";
    EXPECT_EQ(model.State().time, atTen);
}

TEST_F(TimeControlRules, TempoGoesOneEntryAtATimeAndStopsAtTheEnds) {
    struct Case {
        int from;
        bool faster;
        int to;
    };
    // The tempos double from 1 to 16; faster at 16 and slower at 1 leave the tempo as it is.
    const Case cases[] = {{4, true, 8},  {8, true, 16}, {16, true, 16},
                          {4, false, 2}, {2, false, 1}, {1, false, 1}};
    for (const Case& c : cases) {
        time.SetTempo(c.from);
        c.faster ? time.Faster() : time.Slower();
        EXPECT_EQ(model.Tempo(), c.to) << c.from << (c.faster ? " faster" : " slower");
    }
}

// A key is one action: the windows and the menus that offer a step hold the
// same one, with the key it answers to.
TEST_F(TimeControlTest, EachTimeKeyIsOneActionInEveryWindowAndMenu) {
    TimeControl& time = *form->Time();
    ShowWindow* show = ShowAtZoomOne(*form);
    GraphsWindow* graphs = form->OpenGraphsWindow();
    const std::pair<TimeControl::Entry, Qt::Key> keys[] = {
        {TimeControl::StartStopEntry, Qt::Key_F5},
        {TimeControl::ClearEntry, Qt::Key_F6},
        {TimeControl::StepBackEntry, Qt::Key_F7},
        {TimeControl::StepForwardEntry, Qt::Key_F8}};
    for (const auto& [entry, key] : keys) {
        QAction* action = time.Action(entry);
        EXPECT_EQ(action->shortcut(), QKeySequence(key));
        for (const QWidget* window : {static_cast<QWidget*>(form.get()),
                                      static_cast<QWidget*>(show), static_cast<QWidget*>(graphs)})
            EXPECT_TRUE(window->actions().contains(action)) << window->windowTitle().toStdString();
    }
    TimeEntries& mainTime = *form->ChartEntries()->Time();
    EXPECT_EQ(mainTime.StepForwardEntry(), time.Action(TimeControl::StepForwardEntry));
    EXPECT_EQ(mainTime.StepBackEntry(), time.Action(TimeControl::StepBackEntry));
    for (const Observer side : {Observer::Inertial, Observer::Rotating}) {
        QAction* timeEntry = ChartMenuEntry(*show->Chart(side), QStringLiteral("Czas"));
        ASSERT_NE(timeEntry, nullptr);
        QMenu* timeMenu = timeEntry->menu();
        ASSERT_NE(timeMenu, nullptr);
        EXPECT_TRUE(timeMenu->actions().contains(time.Action(TimeControl::StepForwardEntry)));
        EXPECT_TRUE(timeMenu->actions().contains(time.Action(TimeControl::StepBackEntry)));
    }
    // Held, a step repeats; Start/Stop and Wyczyść act once.
    EXPECT_TRUE(time.Action(TimeControl::StepForwardEntry)->autoRepeat());
    EXPECT_FALSE(time.Action(TimeControl::StartStopEntry)->autoRepeat());
    EXPECT_EQ(form->ChartEntries()->ShowWindowEntry()->shortcut(), QKeySequence(Qt::Key_F11));
    EXPECT_EQ(form->ChartEntries()->GraphsEntry()->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(show->actions().contains(form->ChartEntries()->GraphsEntry()));
    EXPECT_TRUE(graphs->actions().contains(form->ChartEntries()->ShowWindowEntry()));
}

} // namespace
