#include "ChartMapping.h"
#include "FormFixture.h"
#include "GraphsWindow.h"
#include "PictureCheck.h"
#include "RunModel.h"
#include "TPlotChart.h"
#include "TTimer.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr GraphsWindow::Graph AllGraphs[] = {GraphsWindow::Distance, GraphsWindow::Speed,
                                             GraphsWindow::Angle};

// The graphs window as a teacher uses it with the run stopped: keys and
// clicks in the graphs, and what the graphs show after each.
class GraphsFollowTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        graphs = Open(*form);
        ASSERT_NE(graphs, nullptr);
    }
    static GraphsWindow* Open(TForm1& f) {
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Qt::Key_F9);
        QApplication::processEvents();
        return f.OpenedGraphsWindow();
    }
    void Key(Qt::Key key) {
        QApplication::setActiveWindow(graphs);
        QTest::keyClick(graphs, key);
        QApplication::processEvents();
    }
    const RunState& Run() const { return form->Model()->State(); }

    // The column the chart draws `time` in, as its mapping rule puts it.
    static int ColumnOf(const TPlotChart& chart, double time) {
        const ChartMapping mapping(
            chart.width(), chart.height(), chart.Rims(),
            {chart.RangeLoX(), chart.RangeHiX(), chart.RangeLoY(), chart.RangeHiY()});
        return *mapping.Column(time);
    }
    // A click in the chart, `offset` pixels beside the column of `step`'s
    // time, half way down the plotting area.
    void ClickBeside(TPlotChart& chart, std::int64_t step, int offset) {
        const int column = ColumnOf(chart, static_cast<double>(step) * Run().stepSeconds);
        const QPoint at(column + offset, chart.PlottingArea().center().y());
        QTest::mouseClick(&chart, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }

    GraphsWindow* graphs = nullptr;
};

// A pixel either side of a step's column is nearer that step than any
// other (a step is some nine pixels wide at 10 s): a click there moves the
// run to that step, forwards or back, up to the furthest step reached; and,
// between two steps, a click on the step's own column moves the run onto it.
TEST_F(GraphsFollowTest, AClickMovesTheRunToTheNearestStepEitherWay) {
    Ticks(*form, 50);
    ASSERT_FALSE(form->Model()->Running());
    TPlotChart& speed = *graphs->Chart(GraphsWindow::Speed);
    ASSERT_EQ(speed.RangeHiX(), 10.0);
    ASSERT_GT(speed.PlottingArea().width() / 100, 2) << "a step spans more than two pixels";
    struct Click {
        std::int64_t step;
        int offset; // pixels beside the step's column
        std::int64_t reached;
    };
    // Back, just before a step; forwards again within the run so far; either
    // side of steps; beyond the furthest step, which is where the run goes.
    const Click clicks[] = {{20, -1, 20}, {40, 1, 40}, {30, -1, 30}, {31, 1, 31},
                            {45, -1, 45}, {12, 1, 12}, {49, -1, 49}, {80, 0, 50}};
    for (const Click& click : clicks) {
        SCOPED_TRACE(testing::Message() << "step " << click.step << ", " << click.offset);
        ClickBeside(speed, click.step, click.offset);
        EXPECT_EQ(Run().step, click.reached);
        EXPECT_EQ(Run().quarter, 0);
        EXPECT_NEAR(*speed.CursorX(), static_cast<double>(click.reached) * 0.1, 1e-9);
    }

    // At ×¼ two ticks leave the run half way from step 50 to step 51.
    form->Model()->SetTempo(1);
    Ticks(*form, 2);
    ASSERT_EQ(Run().step, 50);
    ASSERT_EQ(Run().quarter, 2);
    ClickBeside(speed, 50, 0);
    EXPECT_EQ(Run().step, 50) << "onto the step whose column was clicked";
    EXPECT_EQ(Run().quarter, 0);
    EXPECT_NEAR(*speed.CursorX(), 5.0, 1e-9);
    Ticks(*form, 1);
    ASSERT_EQ(Run().quarter, 1);
    ClickBeside(speed, 50, 1);
    EXPECT_EQ(Run().step, 50);
    EXPECT_EQ(Run().quarter, 0);
}

// Stepped back, the graphs show the run up to the cursor and nothing after
// it; cleared, they are those of a run that never went: the time axis back
// to 0..10 s however long the run had been.
TEST_F(GraphsFollowTest, BackOrClearedTheCurvesEndAtTheCursor) {
    Ticks(*form, 150);
    ASSERT_EQ(graphs->Chart(GraphsWindow::Distance)->RangeHiX(), 20.0);
    const auto curvesEndAtTheCursor = [&](const char* when) {
        for (const GraphsWindow::Graph g : AllGraphs) {
            SCOPED_TRACE(testing::Message() << when << ", graph " << g);
            const TPlotChart& chart = *graphs->Chart(g);
            const QImage picture = chart.Picture();
            const QRect area = chart.PlottingArea();
            const int cursor = ColumnOf(chart, *chart.CursorX());
            const auto curvePixels = [&](int from, int to) {
                int count = 0;
                for (int x = from; x < to; ++x)
                    for (int y = area.top() + 1; y < area.bottom(); ++y) {
                        const QRgb pixel = picture.pixel(x, y) | 0xFF000000u;
                        count += pixel == GraphsWindow::DistanceColor ||
                                 pixel == GraphsWindow::InertialColor ||
                                 pixel == GraphsWindow::RotatingColor;
                    }
                return count;
            };
            // The cursor's marks reach a few pixels beside it; the curves
            // stop there.
            constexpr int MarkReach = 6;
            EXPECT_EQ(curvePixels(cursor + MarkReach, area.right()), 0)
                << "curve pixels after the cursor";
            const int before = curvePixels(area.left() + 1, cursor - MarkReach);
            EXPECT_GT(before, 0) << "the curves up to the cursor";
        }
    };
    Key(Qt::Key_F7);
    ASSERT_EQ(Run().step, 149);
    curvesEndAtTheCursor("a step back");
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_F7);
    ASSERT_EQ(Run().step, 119);
    curvesEndAtTheCursor("thirty steps back");
    Key(Qt::Key_F8);
    curvesEndAtTheCursor("and one forwards");

    Key(Qt::Key_F6);
    ASSERT_EQ(Run().step, 0);
    TForm1 fresh(application);
    fresh.show();
    GraphsWindow* untouched = Open(fresh);
    ASSERT_NE(untouched, nullptr);
    for (const GraphsWindow::Graph g : AllGraphs) {
        SCOPED_TRACE(g);
        EXPECT_EQ(graphs->Chart(g)->RangeLoX(), 0.0);
        EXPECT_EQ(graphs->Chart(g)->RangeHiX(), 10.0);
        EXPECT_SAME_PICTURE(graphs->Chart(g)->Picture(), untouched->Chart(g)->Picture());
    }
}

} // namespace
