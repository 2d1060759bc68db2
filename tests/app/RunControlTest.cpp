/*
 * Drives the main form by mouse clicks and hand-made timer ticks, and checks that buttons, timer,
 * time and scene agree after each. Three states matter: stopped, running, and halted, where the
 * start button is still down but the timer is off. A tick adds 0.1 to the time, while a reset
 * reads the parameter fields anew and puts the scene at rest. One test lets the event loop deliver
 * the timer's own ticks instead.
 */
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "NumberText.h"
#include "RunModel.h"
#include "Scene.h"
#include "SceneChecks.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RunControl : public FormTest {
protected:
    void Click(TSpeedButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            emit form->Timer1->OnTimer(); // as the timer delivers it, through the error handling
    }
    // The timer is passed apart from the button because the two can differ: a halted run has the
    // button down and reads Stop with the timer off. The check boxes follow the button, not the
    // timer, so they stay disabled in a halted run too.
    void ExpectState(bool down, const char* caption, bool timer) {
        EXPECT_EQ(form->SpeedButton3->Down(), down);
        EXPECT_EQ(form->SpeedButton3->text(), QString::fromLatin1(caption));
        EXPECT_EQ(form->Timer1->Enabled(), timer);
        EXPECT_EQ(form->CheckBox1->isEnabled(), !down);
        EXPECT_EQ(form->CheckBox2->isEnabled(), !down);
        EXPECT_FALSE(form->SpeedButton4->Down());
    }
    // All seven scene items where a reset puts them, and no trace.
    void ExpectSceneAtRest(double x0, double y0) {
        EXPECT_EQ(form->PlotChart1->ItemCount(), 7u);
        ExpectItemsAtRest(form->SceneItems(), x0, y0);
    }
};

TEST_F(RunControl, StartStopAndClearFollowTheStateTable) {
    Click(form->SpeedButton3);
    ExpectState(true, "Stop", true);
    Tick(3);
    const double time = form->Snapshot().time;
    EXPECT_NEAR(time, 0.3, 1e-12);

    Click(form->SpeedButton3);
    ExpectState(false, "Start", false);
    EXPECT_EQ(form->Snapshot().time, time) << "stopping keeps the scene";
    Click(form->SpeedButton3);
    Tick();
    EXPECT_NEAR(form->Snapshot().time, 0.4, 1e-12) << "starting again continues";

    Click(form->SpeedButton4); // Wyczyść while running
    ExpectState(false, "Start", false);
    EXPECT_EQ(form->Snapshot().time, 0.0);
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u);
    ExpectSceneAtRest(5, 0);
}

// Wyczyść after a run seen from O'x'y', where every one of the seven items
// moves, the inertial mark included.
TEST_F(RunControl, ClearPutsEveryItemBackAfterARotatingRun) {
    form->RadioGroup1->Button(1)->click();
    Click(form->SpeedButton3);
    Tick(7);
    // Typed during the run, this leaves the motion alone until the reset reads the field, so the
    // scene comes to rest at 3 and not at the 5 it started from.
    form->NumEdit1->SetText(QStringLiteral("3.00"));
    Click(form->SpeedButton4);
    ExpectSceneAtRest(3, 0);
}

TEST_F(RunControl, APressReleasedOutsideChangesNothing) {
    QTest::mousePress(form->SpeedButton3, Qt::LeftButton);
    QTest::mouseRelease(form->SpeedButton3, Qt::LeftButton, {}, QPoint(200, 200));
    ExpectState(false, "Start", false);
    form->SpeedButton3->SetDown(true); // from code: no handler
    EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Start"));
    EXPECT_FALSE(form->Timer1->Enabled());
}

TEST_F(RunControl, ParametersTypedWhileStoppedWaitForTheReset) {
    form->CheckBox1->click();
    form->NumEdit3->SetText(QStringLiteral("1.00"));
    Click(form->SpeedButton3);
    // Starting goes on with the old motion, so X1 stays at 5. Only the reset below takes over vx =
    // 1, and one tick then moves the point to 5 + 1 * 0.1 = 5.1.
    Tick();
    EXPECT_EQ(form->Snapshot().motion.vx, 0.0);
    EXPECT_NEAR(form->SceneItems().PointMark->X1, 5.0, 1e-12);
    Click(form->SpeedButton4);
    EXPECT_EQ(form->Snapshot().motion.vx, 1.0);
    Click(form->SpeedButton3);
    Tick();
    EXPECT_NEAR(form->SceneItems().PointMark->X1, 5.1, 1e-12);
}

TEST_F(RunControl, AResetFromAnotherHandlerHaltsARunUntilTwoPresses) {
    Click(form->SpeedButton3);
    form->SpeedButton4Click(nullptr); // as the view options and derived parameters do
    ExpectState(true, "Stop", false);
    // The button is still down from the halted run, so this press only releases it; it takes the
    // next one to start the timer.
    Click(form->SpeedButton3);
    ExpectState(false, "Start", false);
    Click(form->SpeedButton3);
    ExpectState(true, "Stop", true);
}

TEST_F(RunControl, TimerTicksArriveWhileEnabledAndStopAtOnce) {
    QSignalSpy ticks(form->Timer1, &TTimer::OnTimer);
    Click(form->SpeedButton3);
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_GT(form->Snapshot().time, 0.0);
    Click(form->SpeedButton3);
    // Counted after the stop, so a tick delivered during the wait would show as a larger count.
    const int seen = static_cast<int>(ticks.count());
    QTest::qWait(300);
    EXPECT_EQ(ticks.count(), seen);
}

TEST_F(RunControl, AFailingStepShowsOneBoxAndHaltsTheRun) {
    // A 1 with 308 zeros is 1e308, which a double still holds. Each tick then adds 1e307 to the
    // position, and the eighteenth passes the largest double, about 1.798e308, well within the
    // loop's limit of 40.
    form->NumEdit3->SetText(QStringLiteral("1") + QString(308, u'0') + QStringLiteral(".00"));
    Click(form->SpeedButton4);
    ASSERT_EQ(form->Snapshot().motion.vx, 1e308);
    Click(form->SpeedButton3);
    // Starts as true, so the check below passes only if the watcher's callback ran and found the
    // timer off.
    bool timerRanWhileOpen = true;
    ErrorBoxWatcher watcher([&] { timerRanWhileOpen = form->Timer1->Enabled(); });
    double timeBefore = 0;
    double pointBefore = 0;
    for (int i = 0; i < 40 && form->Timer1->Enabled(); ++i) {
        // Taken before each tick, so that after the loop they hold the values from just before the
        // step that failed.
        timeBefore = form->Snapshot().time;
        pointBefore = form->SceneItems().PointMark->X1;
        Tick();
    }
    QTest::qWait(350); // time for later ticks, were the timer still running
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    const auto& box = watcher.Boxes().front();
    EXPECT_EQ(box.title, QStringLiteral("Vantelo"));
    EXPECT_EQ(box.text, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, 1);
    EXPECT_FALSE(timerRanWhileOpen) << "the run stops before the box shows";
    // The step ended where it raised: time advanced, the point did not move.
    EXPECT_NEAR(form->Snapshot().time, timeBefore + 0.1, 1e-9);
    EXPECT_EQ(form->SceneItems().PointMark->X1, pointBefore);
    // Every view reads the time the failed step took.
    EXPECT_EQ(form->Model()->State().time, form->Snapshot().time);
    EXPECT_TRUE(
        form->PlotChart1->accessibleDescription().contains(DescribeTime(form->Snapshot().time)));
    ExpectState(true, "Stop", false);
    Click(form->SpeedButton3);
    ExpectState(false, "Start", false);
}

} // namespace
