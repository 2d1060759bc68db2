#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "Presets.h"
#include "RunModel.h"
#include "RunView.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TTimer.h"
#include "TimeControl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLineF>
#include <QMenu>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The numbered marks a chart shows: each number and where it stands.
std::map<int, QPointF> Numbers(const TPlotChart& chart) {
    std::map<int, QPointF> numbers;
    for (const ChartItem& item : chart.Overlay()) {
        if (item.Kind == ItemKind::Text && item.Color == RunView::MarkColor)
            numbers[item.Text.toInt()] = {item.X1, item.Y1};
    }
    return numbers;
}

// Each whole second is marked on the trace, where the motion was then, and
// the same instant carries the same number in both frames.
TEST_F(FormTest, TimeMarksPairTheInstantsOfBothFrames) {
    form->CheckBox1->click();
    form->CheckBox2->click();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->TimeMarksEntry()));
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
    QApplication::processEvents();
    for (int i = 0; i < 35; ++i)
        emit form->Timer1->OnTimer();
    const MotionParameters m = form->Snapshot().motion;
    const std::map<int, QPointF> numbered = Numbers(*form->PlotChart1);
    for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
        const TPlotChart& chart = *show->Chart(observer);
        const std::map<int, QPointF> numbers = Numbers(chart);
        ASSERT_EQ(numbers.size(), 3u) << "1, 2 and 3 s";
        EXPECT_EQ(numbers.begin()->first, 1);
        EXPECT_EQ(numbers.rbegin()->first, 3);
        // The marks' crosses stand on the motion at each whole second.
        int crosses = 0;
        for (const ChartItem& item : chart.Overlay()) {
            if (item.Kind != ItemKind::Line || item.Color != RunView::MarkColor)
                continue;
            const double x = (item.X1 + item.X2) / 2;
            const double y = (item.Y1 + item.Y2) / 2;
            const int second = crosses++ / 2 + 1;
            const Vector2 exact = MotionIn(m, observer, second).place;
            EXPECT_NEAR(x, exact.x, 1e-9) << second;
            EXPECT_NEAR(y, exact.y, 1e-9) << second;
        }
        EXPECT_EQ(crosses, 6);
    }
    EXPECT_EQ(numbered.size(), 3u) << "the main window marks the same seconds";
    form->Model()->SetMarksShown(false);
    EXPECT_TRUE(Numbers(*show->Chart(Observer::Rotating)).empty());
}

// Opened for the first time on a stopped run, the show window lays its
// charts out after their first picture: their marks' crosses are as long as
// at their new size, six pixels of the layout across, not spread over a
// chart that was then a few pixels high.
TEST_F(FormTest, TimeMarksInAShowWindowFirstOpenedOnAStoppedRun) {
    form->CheckBox1->click();
    form->CheckBox2->click();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->TimeMarksEntry()));
    for (int i = 0; i < 35; ++i)
        emit form->Timer1->OnTimer();
    ShowWindow* show = form->OpenShowWindow();
    QApplication::processEvents();
    for (const Observer observer : {Observer::Inertial, Observer::Rotating}) {
        const TPlotChart& chart = *show->Chart(observer);
        SCOPED_TRACE(chart.Zoom());
        int crosses = 0;
        for (const ChartItem& item : chart.Overlay()) {
            if (item.Kind != ItemKind::Line || item.Color != RunView::MarkColor)
                continue;
            ++crosses;
            const auto from = chart.PointAt(item.X1, item.Y1);
            const auto to = chart.PointAt(item.X2, item.Y2);
            ASSERT_TRUE(from && to);
            EXPECT_NEAR(QLineF(*from, *to).length(), 6 * chart.Zoom(), 1.0);
        }
        EXPECT_EQ(crosses, 6) << "1, 2 and 3 s";
    }
}

// At rest in Oxy the point circles in O'x'y', and the marks of every turn
// come back over the first ones: numbers of three and four digits, wider
// than two, stand apart as well (at 1300 s "1300" printed over "200").
TEST_F(FormTest, NumbersOfManyTurnsDoNotPrintIntoEachOther) {
    QMenu* presets = form->ChartEntries()->PresetsMenu();
    const auto& all = Presets::All();
    const auto rest = std::find_if(all.begin(), all.end(), [](const Preset& p) {
        return p.name.startsWith(QStringLiteral("Spoczynek w Oxy"));
    });
    ASSERT_NE(rest, all.end());
    ASSERT_TRUE(
        ChooseInChartMenu(*form->PlotChart1, presets->actions()[rest - all.begin()], presets));
    form->RadioGroup1->Button(1)->click();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->TimeMarksEntry()));
    const TPlotChart& chart = *form->PlotChart1;
    QFont font = chart.font();
    font.setPixelSize(11); // the chart's 8 points at 96 pixels an inch
    const QFontMetricsF metrics(font);
    for (const int steps : {2000, 13000}) {
        SCOPED_TRACE(steps);
        form->Time()->GoToStep(steps);
        std::vector<std::pair<int, QRectF>> boxes;
        for (const auto& [second, at] : Numbers(chart)) {
            const auto pixel = chart.PointAt(at.x(), at.y());
            ASSERT_TRUE(pixel);
            const QString text = QString::number(second);
            QRectF box(0, 0, metrics.horizontalAdvance(text), metrics.height());
            box.moveCenter(*pixel);
            boxes.emplace_back(second, box);
        }
        ASSERT_GE(boxes.size(), 2u);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                ASSERT_FALSE(boxes[a].second.intersects(boxes[b].second))
                    << boxes[a].first << " and " << boxes[b].first;
        }
    }
}

} // namespace
