#include "ChartFixture.h"
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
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
    for (int i = 0; i < 300; ++i) {
        QPaintEvent expose(form->rect());
        QApplication::sendEvent(form.get(), &expose);
        QPaintEvent chartExpose(form->PlotChart1->rect());
        QApplication::sendEvent(form->PlotChart1, &chartExpose);
    }
    step();
    form->resize(775, 513);
    EXPECT_NEAR(form->Snapshot().Time, ticks * 0.1, 1e-9);
    EXPECT_NEAR(form->SceneItems().PointMark->Y1, 2 * ticks * 0.1, 1e-9);
    EXPECT_EQ(form->PlotChart1->ItemCount(), 7u + ticks);
    EXPECT_EQ(form->PlotChart1->pos(), QPoint(0, 40));
    EXPECT_EQ(form->PlotChart1->Picture(), form->PlotChart1->RenderFromScratch());
}

// Each parameter at the edges of what the fields hold, the others at their
// start values, in both observers, with the origin in the corner and centred:
// a thousand steps, at most one error box, and a chart that still paints.
TEST_F(Reliability, ExtremeParametersRunWithoutHarm) {
    TNumEdit* fields[] = {form->NumEdit1, form->NumEdit2, form->NumEdit3, form->NumEdit4,
                          form->NumEdit5};
    const QString designTexts[] = {"5.00", "0.00", "0.00", "2.00", "0.400"};
    const QString max = QStringLiteral("17") + QString(307, u'0');
    const QString values[] = {max + ".00", "-" + max + ".00", "1e-300", "-1e-300", "0.00"};
    form->CheckBox1->click();
    int runs = 0;
    std::string table; // which runs stopped with a box, for the record
    for (int field = 0; field < 5; ++field) {
        for (const QString& value : values) {
            for (int observer = 0; observer < 2; ++observer) {
                for (bool centred : {false, true}) {
                    for (int i = 0; i < 5; ++i)
                        fields[i]->SetText(designTexts[i]);
                    // 1e-300 goes into the free field as typed; the fixed fields
                    // cut it to their decimals, which is what a user gets there.
                    fields[field]->SetText(value);
                    if (form->RadioGroup1->ItemIndex() != observer)
                        form->RadioGroup1->Button(observer)->click();
                    if (form->CheckBox2->isChecked() != centred)
                        form->CheckBox2->click();
                    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
                    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
                    ErrorBoxWatcher watcher;
                    for (int i = 0; i < 1000 && form->Timer1->Enabled(); ++i)
                        Tick(1);
                    EXPECT_LE(watcher.Boxes().size(), 1u)
                        << field << " " << value.left(8).toStdString();
                    for (const auto& box : watcher.Boxes())
                        table += "field " + std::to_string(field + 1) + " = " +
                                 value.left(6).toStdString() + (observer ? " O'x'y'" : " Oxy") +
                                 (centred ? " centred: " : ": ") + box.text.toStdString() +
                                 " after " + std::to_string(form->Snapshot().Time) + " s\n";
                    const TPlotChart& chart = *form->PlotChart1;
                    EXPECT_FALSE(chart.Picture().isNull());
                    EXPECT_EQ(chart.Picture(), form->PlotChart1->RenderFromScratch());
                    if (form->SpeedButton3->Down())
                        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
                    ++runs;
                }
            }
        }
    }
    EXPECT_EQ(runs, 100);
    std::cout << (table.empty() ? std::string("no run raised\n") : table);
}

} // namespace
