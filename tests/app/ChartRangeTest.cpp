#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "MotionFields.h"
#include "PictureCheck.h"
#include "RadioSubmenu.h"
#include "RunModel.h"
#include "RunView.h"
#include "Scene.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TTimer.h"
#include "TimeControl.h"
#include "ViewRange.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ChartRangeTest : public FormTest {
protected:
    // "Zakres wykresu" ▸ `text` in `chart`'s menu, chosen as a user does.
    static void ChooseRange(TPlotChart& chart, const QString& text) {
        QMenu* ranges = nullptr;
        for (QAction* entry : chart.ContextMenu()->actions()) {
            if (entry->menu() != nullptr && entry->text() == QStringLiteral("Zakres wykresu"))
                ranges = entry->menu();
        }
        ASSERT_NE(ranges, nullptr);
        QAction* choice = nullptr;
        for (QAction* entry : ranges->actions()) {
            if (entry->text() == text)
                choice = entry;
        }
        ASSERT_NE(choice, nullptr) << text.toStdString();
        ASSERT_TRUE(ChooseInChartMenu(chart, choice, ranges));
        QApplication::processEvents();
    }
    ShowWindow* OpenShow() {
        ShowWindow* show = form->OpenShowWindow();
        show->showNormal();
        show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
        QApplication::processEvents();
        return show;
    }
    // Whether every point of the trace lies within the chart's ranges.
    static bool TraceInView(const TPlotChart& chart) {
        for (std::size_t i = Scene::FixedItems; i < chart.ItemCount(); ++i) {
            const ChartItem& s = chart.Item(i);
            for (const auto& [x, y] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}}) {
                if (x < chart.RangeLoX() || x > chart.RangeHiX() || y < chart.RangeLoY() ||
                    y > chart.RangeHiY())
                    return false;
            }
        }
        return true;
    }
    // The turning axes reach twice the half-width out, their names stand
    // where they stood in the designed view, only as many times farther.
    // The scene's items come first on every chart, in the scene's order.
    static void ExpectFrameFor(const TPlotChart& chart, double halfWidth) {
        constexpr std::size_t LabelX = 3, LineX = 4;
        const ChartItem& line = chart.Item(LineX);
        const ChartItem& label = chart.Item(LabelX);
        EXPECT_NEAR(std::hypot(line.X2, line.Y2), 2 * halfWidth, 1e-9 * halfWidth);
        EXPECT_NEAR(std::hypot(label.X1, label.Y1), std::hypot(9.7, 0.3) * halfWidth / 10,
                    1e-9 * halfWidth);
        EXPECT_EQ(chart.RangeHiX(), halfWidth);
        EXPECT_EQ(chart.RangeLoY(), -halfWidth);
    }
};

// A view fitted to the path holds all of it, in both windows and both
// frames, grows on round half-widths as the point goes out, and shrinks back
// when the time goes back.
TEST_F(ChartRangeTest, AFittedViewHoldsThePathSoFarInEveryChart) {
    form->CheckBox1->click();
    ShowWindow* show = OpenShow();
    ChooseRange(*form->PlotChart1, QStringLiteral("Dopasuj do toru"));
    const struct {
        long step;
        double halfWidth;
    } instants[] = {{0, 10}, {40, 10}, {60, 20}, {300, 100}, {2400, 500}, {40, 10}};
    for (const auto& at : instants) {
        form->Time()->GoToStep(at.step);
        QApplication::processEvents();
        const double reach = ViewRange::Reach(form->Model()->State().motion, 0.1 * at.step);
        ASSERT_EQ(ViewRange::Fitting(reach), at.halfWidth) << at.step;
        ExpectFrameFor(*form->PlotChart1, at.halfWidth);
        EXPECT_TRUE(TraceInView(*form->PlotChart1)) << at.step;
        for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
            TPlotChart& chart = *show->Chart(observer);
            EXPECT_EQ(chart.ItemCount(), Scene::FixedItems + static_cast<std::size_t>(at.step));
            EXPECT_EQ(chart.RangeHiY(), at.halfWidth) << at.step;
            EXPECT_TRUE(TraceInView(chart)) << at.step;
        }
    }
    // The ticks take it further the same way, and a reset starts it again.
    Ticks(*form, 500);
    EXPECT_EQ(form->PlotChart1->RangeHiX(), 200);
    EXPECT_TRUE(TraceInView(*show->Chart(Observer::Rotating)));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    ExpectFrameFor(*form->PlotChart1, 10);
    EXPECT_EQ(show->Chart(Observer::Rotating)->RangeLoX(), -10);
}

// Widened and back during a run: the designed view is as if it never
// changed, pixel for pixel, and the run goes on to the same numbers.
TEST_F(ChartRangeTest, TheDesignedViewComesBackPixelForPixel) {
    const auto prepare = [](TForm1& f) {
        f.CheckBox1->click();
        f.RadioGroup1->Button(1)->click();
        Ticks(f, 70); // past a mark kept for going back
    };
    prepare(*form);
    ChooseRange(*form->PlotChart1, QStringLiteral("±50"));
    EXPECT_EQ(form->PlotChart1->RangeHiX(), 50);
    EXPECT_TRUE(form->PlotChart1->accessibleDescription().contains(QStringLiteral("od -50 do 50")));
    Ticks(*form, 25);
    form->Time()->GoToStep(10); // back over the mark, taken at the designed width
    ChooseRange(*form->PlotChart1, QStringLiteral("Jak zaprojektowano"));
    form->Time()->GoToStep(95);
    Ticks(*form, 40);

    auto twin = std::make_unique<TForm1>(application);
    twin->show();
    prepare(*twin);
    Ticks(*twin, 65);
    QApplication::processEvents();
    EXPECT_EQ(form->PlotChart1->RangeLoY(), -10);
    EXPECT_EQ(form->PlotChart1->RangeHiY(), 0);
    EXPECT_PRED_FORMAT2(SamePicture, form->PlotChart1->RenderFromScratch(),
                        twin->PlotChart1->RenderFromScratch());
    const ChartItem& axis = *form->SceneItems().AxisLineX;
    const ChartItem& twinAxis = *twin->SceneItems().AxisLineX;
    EXPECT_NEAR(axis.X2, twinAxis.X2, 1e-12);
    EXPECT_NEAR(axis.Y2, twinAxis.Y2, 1e-12);
}

// Chosen in the show window, the range goes to every chart and menu; it
// stays through Wyczyść and a change of observer, always with the origin
// in the middle, and what is drawn in data keeps its place.
TEST_F(ChartRangeTest, AChosenRangeGoesToEveryChartAndStays) {
    form->CheckBox1->click();
    form->Model()->AddStroke(Observer::Inertial, std::vector<Vector2>{{1, 1}, {4, 6}});
    ShowWindow* show = OpenShow();
    Ticks(*form, 20);
    ChooseRange(*show->Chart(Observer::Rotating), QStringLiteral("±20"));
    EXPECT_EQ(form->ChartEntries()->Ranges()->Checked().toInt(), ViewRange::Twenty);
    for (TPlotChart* chart :
         {form->PlotChart1, show->Chart(Observer::Inertial), show->Chart(Observer::Rotating)}) {
        EXPECT_EQ(chart->RangeLoX(), -20);
        EXPECT_EQ(chart->RangeHiY(), 20);
        EXPECT_EQ(chart->ItemCount(), Scene::FixedItems + 20u) << "the trace stays";
    }
    const std::vector<ChartItem>& overlay = form->PlotChart1->Overlay();
    ASSERT_FALSE(overlay.empty());
    EXPECT_EQ(overlay.front().X2, 4.0);
    EXPECT_EQ(overlay.front().Y2, 6.0);
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    form->RadioGroup1->Button(1)->click();
    ExpectFrameFor(*form->PlotChart1, 20);
    EXPECT_EQ(form->PlotChart1->RangeLoX(), -20);
    ChooseRange(*form->PlotChart1, QStringLiteral("Jak zaprojektowano"));
    EXPECT_EQ(form->PlotChart1->RangeLoX(), 0); // the corner, as "(0,0) w środku" is off
    EXPECT_EQ(form->PlotChart1->RangeLoY(), -10);
    EXPECT_EQ(show->Chart(Observer::Inertial)->RangeLoY(), 0);
    ExpectFrameFor(*show->Chart(Observer::Rotating), 10);
}

// Speeds the doubles cannot hold: the fitted view stops at its widest and
// the path stays a number.
TEST_F(ChartRangeTest, AFittedViewStopsAtItsWidest) {
    form->CheckBox1->click();
    ChooseRange(*form->PlotChart1, QStringLiteral("Dopasuj do toru"));
    EnterMotion(*form, "5", "0", "1e299", "1e299", "1000000");
    Ticks(*form, 80);
    TPlotChart& chart = *form->PlotChart1;
    EXPECT_EQ(chart.RangeHiX(), ViewRange::WidestHalfWidth);
    EXPECT_TRUE(std::isfinite(form->SceneItems().AxisLineX->X2));
    EXPECT_FALSE(chart.RenderFromScratch().isNull());
}

} // namespace
