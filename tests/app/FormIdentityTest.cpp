#include "FormFixture.h"
#include "PictureCheck.h"
#include "RepaintWatch.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs, resets and view changes as a lesson would mix them: after every step
// the screen has been told of every pixel that changed, and now and then the
// picture is checked against a fresh paint of the whole scene. The
// dense-screen suite runs this too.
TEST_F(FormTest, PictureMatchesAFreshPaintThroughAMixedLesson) {
    TPlotChart& chart = *form->PlotChart1;
    RepaintWatch watch(chart);
    const auto check = [&](const char* what) {
        ASSERT_TRUE(watch.ChangesRepainted()) << what;
        ASSERT_SAME_PICTURE(chart.Picture(), chart.RenderFromScratch()) << what;
    };
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks && !HasFatalFailure(); ++i) {
            emit form->Timer1->OnTimer();
            if (i % 7 == 0)
                check("during a run");
            else
                ASSERT_TRUE(watch.ChangesRepainted()) << "during a run, tick " << i;
        }
    };
    form->CheckBox1->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    run(60);
    form->RadioGroup1->Button(1)->click(); // halts and resets
    check("after the observer changed");
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    run(80);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton); // stop
    form->CheckBox2->click();                              // centred
    check("centred");
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    run(50);
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    check("cleared");
    form->CheckBox1->click(); // point hidden
    form->RadioGroup1->Button(0)->click();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    run(30);
    chart.resize(400, 400);
    chart.Redraw();
    check("resized");
}

} // namespace
