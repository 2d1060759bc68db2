#include "ChartFixture.h"
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "PictureCheck.h"
#include "Scene.h"
#include "ScreenGrab.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class Reliability : public FormTest {
protected:
    void Tick(int count) {
        for (int i = 0; i < count; ++i)
            emit form->Timer1->OnTimer();
    }
};

TEST_F(Reliability, WindowFaultsWhileRunningLeaveTimeAndSceneGoingOn) {
    form->CheckBox1->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    int ticks = 0;
    const auto step = [&] {
        Tick(3);
        ticks += 3;
    };
    step();
    form->resize(1, 1);
    step();
    form->resize(4000, 3000);
    step();
    form->showMinimized();
    step();
    form->showNormal();
    form->hide();
    step();
    form->show();
    // Exposes of parts of the window in a burst, as windows moved over it
    // cause: what they paint together is the chart's picture.
    TPlotChart& chart = *form->PlotChart1;
    for (int i = 0; i < 300; ++i)
        form->repaint(chart.x() - 20 + (i * 37) % 480, chart.y() - 20 + (i * 53) % 480, 70, 50);
    EXPECT_SAME_PICTURE(OnScreen(chart), chart.Picture().copy(0, 0, 460, 473));
    step();
    form->resize(775, 513);
    EXPECT_NEAR(form->Snapshot().time, ticks * 0.1, 1e-9);
    EXPECT_NEAR(form->SceneItems().PointMark->Y1, 2 * ticks * 0.1, 1e-9);
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u + ticks);
    EXPECT_EQ(form->PlotChart1->pos(), QPoint(0, 40));
    EXPECT_SAME_PICTURE(chart.Picture(), chart.RenderFromScratch());
}

// Each parameter at the largest magnitude a field holds, put in as a user
// does, reaches the run whole: the field and then the parameter hold exactly
// that value, a velocity that carries the point past the largest double stops
// the run with one error box shown through the timer's own path, and the
// picture stays the one a fresh paint gives. (The motion itself at these
// values, in every view, is the simulation tests' business.)
TEST_F(Reliability, ExtremeParametersReachTheRunWhole) {
    TNumEdit* fields[] = {form->NumEdit1, form->NumEdit2, form->NumEdit3, form->NumEdit4,
                          form->NumEdit5};
    const QString designTexts[] = {"5.00", "0.00", "0.00", "2.00", "0.400"};
    const QString digits = QStringLiteral("17") + QString(307, u'0');
    form->CheckBox1->click();
    int run = 0;
    for (int field = 0; field < 5; ++field) {
        for (double sign : {1.0, -1.0}) {
            SCOPED_TRACE("field " + std::to_string(field + 1) + (sign > 0 ? " +" : " -"));
            for (int i = 0; i < 5; ++i)
                fields[i]->SetText(designTexts[i]);
            TNumEdit& edit = *fields[field];
            // The free field takes the exponent form; the fixed ones all the digits.
            const QString typed = (sign < 0 ? QStringLiteral("-") : QString()) +
                                  (field == 1 ? QStringLiteral("1.7e308") : digits + ".00");
            QApplication::clipboard()->setText(typed);
            edit.setFocus();
            edit.selectAll();
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            if (field == 1) {
                EXPECT_EQ(edit.text(), typed) << "the free field keeps what was typed";
            }
            EXPECT_EQ(edit.NumericValue(), sign * 1.7e308);

            // Every view in turn, so that each meets a huge parameter.
            const int observer = run % 2;
            const bool centred = run / 2 % 2 == 1;
            ++run;
            if (form->RadioGroup1->ItemIndex() != observer)
                form->RadioGroup1->Button(observer)->click();
            if (form->CheckBox2->isChecked() != centred)
                form->CheckBox2->click();
            QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
            const RunState state = form->Snapshot();
            const double parameters[] = {state.motion.x0, state.motion.y0, state.motion.vx,
                                         state.motion.vy, state.motion.omega};
            EXPECT_EQ(parameters[field], sign * 1.7e308);

            QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
            ErrorBoxWatcher watcher;
            for (int i = 0; i < 30 && form->Timer1->Enabled(); ++i)
                Tick(1);
            const bool velocity = field == 2 || field == 3;
            if (velocity) {
                // 1.7e307 a tick: the eleventh passes the largest double.
                ASSERT_EQ(watcher.Boxes().size(), 1u);
                EXPECT_EQ(watcher.Boxes()[0].title, QStringLiteral("Vantelo"));
                EXPECT_EQ(watcher.Boxes()[0].text, QStringLiteral("Floating point overflow."));
                EXPECT_NEAR(form->Snapshot().time, 1.1, 1e-9);
                EXPECT_FALSE(form->Timer1->Enabled()) << "the failing run is halted";
            } else {
                // Huge positions and omega only turn items, and a turn keeps
                // the distance from the origin.
                EXPECT_TRUE(watcher.Boxes().empty());
                EXPECT_NEAR(form->Snapshot().time, 3.0, 1e-9);
            }
            EXPECT_SAME_PICTURE(form->PlotChart1->Picture(), form->PlotChart1->RenderFromScratch());
            if (form->SpeedButton3->Down())
                QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        }
    }
}

} // namespace
