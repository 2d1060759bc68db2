#include "ChartMenu.h"
#include "FormFixture.h"
#include "GraphsWindow.h"
#include "MotionFields.h"
#include "RunModel.h"
#include "ScaleTicks.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr GraphsWindow::Graph AllGraphs[] = {GraphsWindow::Distance, GraphsWindow::Speed,
                                             GraphsWindow::Angle};

class GraphsReadableTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
    }
    void Enter(const char* x0, const char* y0, const char* vx, const char* vy, const char* omega) {
        EnterMotion(*form, x0, y0, vx, vy, omega);
    }
    GraphsWindow* Open() {
        QTest::keyClick(form.get(), Qt::Key_F9);
        return form->OpenedGraphsWindow();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            emit form->Timer1->OnTimer();
    }
    static int Count(const QImage& picture, QRect area, TColor color) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += (picture.pixel(x, y) | 0xFF000000u) == color;
        return count;
    }
};

// However large the values grow, every scale number is whole: nothing of
// any number is cut at the window's left edge, and a number needs no more
// than three digits before its point, a common factor beside the name
// saying the rest.
TEST_F(GraphsReadableTest, EveryScaleNumberIsWholeAtAnyValue) {
    struct Case {
        const char* name;
        const char* fields[5];
        int ticks;
        int tempo;
    };
    const Case cases[] = {
        {"the first example at ×4 for two minutes", {"5", "0", "0", "2", "0.4"}, 300, 16},
        {"ω = 120 for three seconds", {"5", "0", "0", "2", "120"}, 30, 4},
        {"Yo = 1e300", {"0", "1e300", "1", "0", "0.4"}, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(
            Enter(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]));
        GraphsWindow* graphs = Open();
        form->Model()->SetTempo(c.tempo);
        Ticks(c.ticks);
        for (const GraphsWindow::Graph g : AllGraphs) {
            SCOPED_TRACE(g);
            const TPlotChart& chart = *graphs->Chart(g);
            const QImage picture = chart.Picture();
            // The chart's own left columns are margin, as wide as the rim
            // leaves beside the widest number: no ink of a cut number.
            const QRect edge(0, 0, 2, picture.height());
            EXPECT_EQ(Count(picture, edge, chart.WindColor()), edge.width() * edge.height());
            EXPECT_LE(chart.YScaleWidth(), chart.Rims().left);
            const ScaleTicks ticks =
                ScaleTicks::Linear(chart.RangeLoY(), chart.RangeHiY(), false, true);
            ASSERT_FALSE(ticks.numbered.empty());
            for (const double value : ticks.numbered)
                EXPECT_LE(ticks.Label(value).size(), 6u) << ticks.Label(value);
        }
        graphs->close();
        form->Model()->SetTempo(RunState::QuartersPerStep);
    }
}

// A value too large for a number is said in words on its graph; the values
// that can be drawn still are.
TEST_F(GraphsReadableTest, AValueTooLargeToDrawIsSaidInWords) {
    ASSERT_NO_FATAL_FAILURE(Enter("50", "0", "0", "2", "1e307"));
    GraphsWindow* graphs = Open();
    Ticks(20);
    const TPlotChart& speed = *graphs->Chart(GraphsWindow::Speed);
    const auto* note = speed.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Wartości za duże, by je narysować."));
    EXPECT_TRUE(speed.PlottingArea().contains(note->geometry()));
    EXPECT_GT(Count(speed.Picture(), speed.PlottingArea(), GraphsWindow::InertialColor), 0)
        << "|v| is drawn";
    // Read out, it is said in words too, and the values that are numbers
    // as numbers.
    const QString read = speed.accessibleDescription();
    EXPECT_TRUE(read.startsWith(QStringLiteral("|v| = 2.00 m/s, |v′| poza zakresem liczb")))
        << read.toStdString();
    const TPlotChart& distance = *graphs->Chart(GraphsWindow::Distance);
    EXPECT_FALSE(distance.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->isVisible());
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    Enter("5", "0", "0", "2", "0.4");
    EXPECT_FALSE(note->isVisible()) << "a new run starts without it";
    // Read out in powers of ten, not as three hundred digits.
    Enter("0", "1e300", "1", "0", "0.4");
    Ticks(1);
    EXPECT_EQ(distance.accessibleDescription(), QStringLiteral("r = 1.000e+300 m"));
}

// Made as small as the window system lets it, the window keeps every graph's
// name clear of its legend and a plotting area a scale can be read in.
TEST_F(GraphsReadableTest, AtItsSmallestNothingOverlaps) {
    GraphsWindow* graphs = Open();
    graphs->resize(200, 200);
    QApplication::processEvents();
    EXPECT_EQ(graphs->size(), graphs->minimumSize());
    EXPECT_GT(graphs->width(), 440) << "where the legend touched the name";
    for (const GraphsWindow::Graph g : AllGraphs) {
        SCOPED_TRACE(g);
        const TPlotChart& chart = *graphs->Chart(g);
        EXPECT_GT(chart.PlottingArea().width(), chart.NameLineWidth());
        EXPECT_GE(chart.PlottingArea().height(), 60);
    }
}

// While the show window's cover asks for a prediction, the graphs give no
// answer away: O'x'y''s curves, marks and legend entries go, a line says
// why, and lifting the cover brings them back.
TEST_F(GraphsReadableTest, TheCoverHidesTheRotatingCurves) {
    GraphsWindow* graphs = Open();
    Ticks(30);
    ShowWindow* show = form->OpenShowWindow();
    const auto rotatingInk = [&] {
        int ink = 0;
        for (const GraphsWindow::Graph g : {GraphsWindow::Speed, GraphsWindow::Angle}) {
            const TPlotChart& chart = *graphs->Chart(g);
            ink += Count(chart.Picture(), chart.rect(), GraphsWindow::RotatingColor);
        }
        return ink;
    };
    ASSERT_GT(rotatingInk(), 0);
    show->CoverEntry()->trigger();
    ASSERT_TRUE(show->CoverEntry()->isChecked());
    Ticks(10);
    EXPECT_EQ(rotatingInk(), 0) << "no curve, mark or legend stroke of O'x'y'";
    EXPECT_EQ(graphs->Chart(GraphsWindow::Speed)->Legend().size(), 1u);
    const QLabel* why = graphs->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_FALSE(graphs->CursorText().contains(u'′')) << graphs->CursorText().toStdString();
    show->CoverEntry()->trigger();
    EXPECT_GT(rotatingInk(), 0);
    EXPECT_FALSE(why->isVisible());
    EXPECT_TRUE(graphs->CursorText().contains(QStringLiteral("|v′|")));
}

// A cover is no reset: covering either frame and lifting it again leaves the
// axes as far as the run grew them, even with the run gone back, and each
// graph is drawn at the height it has once the line saying why is gone.
TEST_F(GraphsReadableTest, ACoverLeavesTheAxesAsTheRunGrewThem) {
    GraphsWindow* graphs = Open();
    ShowWindow* show = form->OpenShowWindow();
    Ticks(250);
    QApplication::setActiveWindow(form.get());
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(form.get(), Qt::Key_F7);
    ASSERT_EQ(form->Model()->State().step, 150);
    const auto ranges = [&] {
        std::vector<double> ends;
        for (const GraphsWindow::Graph g : AllGraphs) {
            const TPlotChart& chart = *graphs->Chart(g);
            ends.insert(ends.end(), {chart.RangeHiX(), chart.RangeLoY(), chart.RangeHiY()});
        }
        return ends;
    };
    const std::vector<double> grown = ranges();
    ASSERT_EQ(grown.front(), 40.0) << "25 s reached";
    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(form->Model()->Covered(Observer::Inertial));
    EXPECT_EQ(ranges(), grown) << "Oxy covered";
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_EQ(ranges(), grown) << "Oxy uncovered";
    show->CoverEntry()->trigger();
    ASSERT_TRUE(form->Model()->Covered(Observer::Rotating));
    EXPECT_EQ(graphs->Chart(GraphsWindow::Distance)->RangeHiY(), grown[2])
        << "the distance is the same from both frames";
    show->CoverEntry()->trigger();
    EXPECT_EQ(ranges(), grown) << "O'x'y' uncovered";
    QApplication::processEvents();
    for (const GraphsWindow::Graph g : AllGraphs) {
        const TPlotChart& chart = *graphs->Chart(g);
        EXPECT_EQ(chart.Picture().size(), chart.size()) << g;
    }
}

} // namespace
