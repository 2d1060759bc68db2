#include "GraphsWindow.h"
#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "MotionFields.h"
#include "PictureCheck.h"
#include "RunModel.h"
#include "ScaleTicks.h"
#include "ShowWindow.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr GraphsWindow::Graph AllGraphs[] = {GraphsWindow::Distance, GraphsWindow::Speed,
                                             GraphsWindow::Angle};

class GraphsWindowTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
    }
    static void Key(QWidget* window, Qt::Key key) {
        QTest::keyClick(window, key);
        QApplication::processEvents();
    }
    static GraphsWindow* Open(TForm1& f) {
        QApplication::setActiveWindow(&f);
        Key(&f, Qt::Key_F9);
        return f.OpenedGraphsWindow();
    }
    // Where the chart's mapping rule puts a point, in its picture's pixels.
    static QPoint PixelOf(const TPlotChart& chart, double x, double y) {
        const ChartMapping mapping(
            chart.width(), chart.height(), chart.Rims(),
            {chart.RangeLoX(), chart.RangeHiX(), chart.RangeLoY(), chart.RangeHiY()});
        return {*mapping.Column(x), *mapping.Row(y)};
    }
    static QRgb At(const TPlotChart& chart, QPoint pixel) {
        return chart.Picture().pixel(pixel) | 0xFF000000u;
    }
};

TEST_F(GraphsWindowTest, F9OrTheMenuOpensItAndF9OrEscapeClosesIt) {
    GraphsWindow* graphs = Open(*form);
    ASSERT_NE(graphs, nullptr);
    EXPECT_TRUE(graphs->isVisible());
    EXPECT_EQ(graphs->windowTitle(), QStringLiteral("Vantelo: wykresy w czasie"));
    EXPECT_EQ(graphs->accessibleName(), graphs->windowTitle());
    // As large as it opens, or as the screen holds.
    EXPECT_EQ(graphs->size(),
              GraphsWindow::OpeningSize.boundedTo(form->screen()->availableGeometry().size()));
    for (const GraphsWindow::Graph g : AllGraphs)
        EXPECT_TRUE(graphs->Chart(g)->accessibleName().startsWith(QStringLiteral("Wykres: ")));
    Key(graphs, Qt::Key_F9);
    EXPECT_FALSE(graphs->isVisible());
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->GraphsEntry()));
    QApplication::processEvents();
    EXPECT_TRUE(graphs->isVisible());
    Key(graphs, Qt::Key_Escape);
    EXPECT_FALSE(graphs->isVisible());
    EXPECT_EQ(graphs->SampleCount(), 0u) << "closed, it keeps nothing";

    // F11 in the graphs opens the show window, as in the main window.
    graphs = Open(*form);
    QApplication::setActiveWindow(graphs);
    Key(graphs, Qt::Key_F11);
    ASSERT_NE(form->OpenedShowWindow(), nullptr);
    EXPECT_TRUE(form->OpenedShowWindow()->isVisible());
}

// Opened mid-run it shows the whole run, exactly as one open from the start;
// closed, it follows nothing, and opened again it catches up.
TEST_F(GraphsWindowTest, OpenedLateItEqualsOneOpenFromTheStart) {
    TForm1 other(application);
    other.show();
    GraphsWindow* early = Open(other);
    Ticks(other, 40);
    Ticks(*form, 40);
    GraphsWindow* late = Open(*form);
    ASSERT_EQ(late->SampleCount(), 41u);
    for (const GraphsWindow::Graph g : AllGraphs)
        EXPECT_SAME_PICTURE(late->Chart(g)->Picture(), early->Chart(g)->Picture()) << g;

    late->close();
    const QImage closed = late->Chart(GraphsWindow::Distance)->Picture();
    Ticks(*form, 5);
    EXPECT_EQ(late->SampleCount(), 0u);
    EXPECT_SAME_PICTURE(late->Chart(GraphsWindow::Distance)->Picture(), closed);
    Ticks(other, 5);
    Open(*form);
    for (const GraphsWindow::Graph g : AllGraphs)
        EXPECT_SAME_PICTURE(late->Chart(g)->Picture(), early->Chart(g)->Picture()) << g;
}

// Every sample lies where the mapping puts it, on its curve, and the cursor
// stands at the instant shown, with a mark on each curve.
TEST_F(GraphsWindowTest, SamplesAndCursorLieWhereTheMappingPutsThem) {
    GraphsWindow* graphs = Open(*form);
    Ticks(*form, 30);
    const RunState& run = form->Model()->State();
    GraphSamples samples(run.motion, run.stepSeconds);
    samples.ExtendTo(run.step);
    const TPlotChart& distance = *graphs->Chart(GraphsWindow::Distance);
    const TPlotChart& speed = *graphs->Chart(GraphsWindow::Speed);
    const TPlotChart& angle = *graphs->Chart(GraphsWindow::Angle);
    const auto onCurve = [](QRgb pixel, std::initializer_list<QRgb> colours) {
        for (QRgb c : colours)
            if (pixel == c)
                return true;
        return false;
    };
    // The first sample lies on the border, the last under the cursor and
    // its marks.
    for (std::size_t k = 1; k + 1 < samples.Samples().size(); ++k) {
        const GraphSample& s = samples.Samples()[k];
        EXPECT_EQ(At(distance, PixelOf(distance, s.time, s.distance)), GraphsWindow::DistanceColor)
            << k;
        const QRgb either[] = {GraphsWindow::InertialColor, GraphsWindow::RotatingColor};
        EXPECT_TRUE(
            onCurve(At(speed, PixelOf(speed, s.time, s.speedInertial)), {either[0], either[1]}))
            << k;
        EXPECT_TRUE(
            onCurve(At(speed, PixelOf(speed, s.time, s.speedRotating)), {either[0], either[1]}))
            << k;
        EXPECT_TRUE(
            onCurve(At(angle, PixelOf(angle, s.time, s.angleRotating)), {either[0], either[1]}))
            << k;
    }
    const QPoint cursorTop = PixelOf(distance, run.time, distance.RangeHiY());
    EXPECT_EQ(At(distance, cursorTop + QPoint(0, 3)), GraphsWindow::CursorColor);
    const GraphSample now = samples.Samples().back();
    EXPECT_EQ(At(speed, PixelOf(speed, now.time, now.speedRotating)), GraphsWindow::RotatingColor)
        << "the mark on the curve";
    EXPECT_TRUE(graphs->accessibleDescription().contains(
        QStringLiteral("r = %1 m").arg(QString::number(now.distance, 'f', 2))));
}

// The time axis doubles as the run passes its end; a value axis grows in
// whole ticks and keeps a tick beyond the largest value.
TEST_F(GraphsWindowTest, AxesGrowWithTheRun) {
    GraphsWindow* graphs = Open(*form);
    const TPlotChart& distance = *graphs->Chart(GraphsWindow::Distance);
    EXPECT_EQ(distance.RangeHiX(), 10.0);
    Ticks(*form, 100);
    EXPECT_EQ(distance.RangeHiX(), 10.0) << "10 s still fits";
    Ticks(*form, 1);
    for (const GraphsWindow::Graph g : AllGraphs)
        EXPECT_EQ(graphs->Chart(g)->RangeHiX(), 20.0);
    GraphSamples samples(form->Model()->State().motion, 0.1);
    samples.ExtendTo(101);
    double largest = 0;
    for (const GraphSample& s : samples.Samples())
        largest = std::max(largest, s.distance);
    const double hi = distance.RangeHiY();
    const double step = ScaleTicks::Linear(0.0, hi, false).step;
    EXPECT_GT(hi, largest);
    EXPECT_EQ(std::fmod(hi, step), 0.0) << hi << " in ticks of " << step;
}

// The cursor follows steps; a click in a graph moves the run there while it
// is stopped, and does nothing while it runs.
TEST_F(GraphsWindowTest, TheCursorFollowsStepsAndAClickMovesTheRunWhenStopped) {
    GraphsWindow* graphs = Open(*form);
    Ticks(*form, 50);
    TPlotChart& speed = *graphs->Chart(GraphsWindow::Speed);
    const auto cursorColumn = [&] { return PixelOf(speed, *speed.CursorX(), 0).x(); };
    const int at50 = cursorColumn();
    Key(graphs, Qt::Key_F7);
    EXPECT_EQ(form->Model()->State().step, 49);
    EXPECT_LT(cursorColumn(), at50);
    Key(graphs, Qt::Key_F8);
    EXPECT_EQ(form->Model()->State().step, 50);
    EXPECT_EQ(cursorColumn(), at50);
    // ← and → step as in the show window.
    Key(graphs, Qt::Key_Left);
    EXPECT_EQ(form->Model()->State().step, 49);
    Key(graphs, Qt::Key_Right);
    EXPECT_EQ(form->Model()->State().step, 50);

    const QPoint at2s = PixelOf(speed, 2.0, 0.5);
    QTest::mouseClick(&speed, Qt::LeftButton, {}, at2s);
    QApplication::processEvents();
    EXPECT_EQ(form->Model()->State().step, 20);
    EXPECT_NEAR(*speed.CursorX(), 2.0, 1e-9);

    Key(graphs, Qt::Key_F5);
    ASSERT_TRUE(form->Model()->Running());
    QTest::mouseClick(&speed, Qt::LeftButton, {}, PixelOf(speed, 4.0, 0.5));
    EXPECT_EQ(form->Model()->State().step, 20) << "running: the click does nothing";
    Key(graphs, Qt::Key_F8);
    EXPECT_FALSE(form->Model()->Running()) << "a step stops the run";
    EXPECT_EQ(form->Model()->State().step, 21);
    Key(graphs, Qt::Key_F6);
    EXPECT_EQ(form->Model()->State().step, 0);
    EXPECT_EQ(graphs->SampleCount(), 1u);
}

// Between two steps at a slow tempo, and wherever the show window's keys
// take the run, the cursor stands at the instant shown.
TEST_F(GraphsWindowTest, TheCursorFollowsTheTempoAndTheShowWindow) {
    GraphsWindow* graphs = Open(*form);
    form->Model()->SetTempo(1); // ×¼
    Ticks(*form, 7);
    const TPlotChart& angle = *graphs->Chart(GraphsWindow::Angle);
    EXPECT_NEAR(*angle.CursorX(), 0.175, 1e-12);
    EXPECT_EQ(graphs->SampleCount(), 2u) << "the steps up to the instant";
    EXPECT_TRUE(graphs->accessibleDescription().startsWith(QStringLiteral("t = 0.175 s")))
        << "thousandths at ×¼, as every window shows the time";
    form->Model()->SetTempo(RunState::QuartersPerStep);
    Ticks(*form, 40);
    ShowWindow* show = form->OpenShowWindow();
    QApplication::setActiveWindow(show);
    Key(show, Qt::Key_Home);
    EXPECT_EQ(*angle.CursorX(), 0.0);
    EXPECT_EQ(graphs->SampleCount(), 1u);
    Key(show, Qt::Key_End);
    EXPECT_NEAR(*angle.CursorX(), form->Model()->State().time, 1e-12);
    EXPECT_EQ(form->Model()->State().step, 41);
    EXPECT_EQ(graphs->SampleCount(), 42u);
}

// Halted (the button down, the run stopped by a change of view) the graphs
// take steps and clicks as a stopped run does.
TEST_F(GraphsWindowTest, KeysAndClicksWhenTheRunIsHalted) {
    GraphsWindow* graphs = Open(*form);
    Key(graphs, Qt::Key_F5);
    ASSERT_TRUE(form->Model()->Running());
    Ticks(*form, 30);
    form->RadioGroup1->Button(1)->click(); // another observer: the run halts
    ASSERT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Model()->Running());
    Key(graphs, Qt::Key_F8);
    EXPECT_EQ(form->Model()->State().step, 1);
    TPlotChart& distance = *graphs->Chart(GraphsWindow::Distance);
    QTest::mouseClick(&distance, Qt::LeftButton, {}, PixelOf(distance, 0.0, 0.5) + QPoint(1, 0));
    EXPECT_EQ(form->Model()->State().step, 0) << "the nearest step to the click";
}

TEST_F(GraphsWindowTest, CopyAllPutsTheThreeGraphsOnTheClipboard) {
    GraphsWindow* graphs = Open(*form);
    Ticks(*form, 10);
    TPlotChart& angle = *graphs->Chart(GraphsWindow::Angle);
    ASSERT_TRUE(ChooseInChartMenu(angle, graphs->CopyAllEntry(GraphsWindow::Angle)));
    QApplication::processEvents();
    const QImage copied = QApplication::clipboard()->image();
    int height = 0;
    for (const GraphsWindow::Graph g : AllGraphs)
        height += graphs->Chart(g)->Picture().height();
    ASSERT_EQ(copied.height(), height);
    EXPECT_SAME_PICTURE(copied.copy(0, height - angle.Picture().height(), angle.Picture().width(),
                                    angle.Picture().height()),
                        angle.Picture().convertToFormat(copied.format()));
}

// Thrown back to the start, the point passes the origin between 3.9 s and
// 4.0 s: both angle curves stop on one side and go on from the other, with
// no steep line between.
TEST_F(GraphsWindowTest, ThePathThroughTheOriginLeavesAGapInTheAngleCurves) {
    ASSERT_NO_FATAL_FAILURE(EnterMotion(*form, "5.00", "0.00", "-1.27", "0.00", "0.400"));
    GraphsWindow* graphs = Open(*form);
    graphs->resize(1280, 720);
    QApplication::processEvents();
    Ticks(*form, 60);
    const TPlotChart& angle = *graphs->Chart(GraphsWindow::Angle);
    const QImage picture = angle.Picture();
    const QRect area = angle.PlottingArea();
    const int curveWidth = 2;
    const int from = PixelOf(angle, 3.9, 0).x() + curveWidth;
    const int to = PixelOf(angle, 4.0, 0).x() - curveWidth;
    ASSERT_LE(from, to) << "columns between the two instants";
    const auto curveIn = [&](int left, int right) {
        int count = 0;
        for (int x = left; x <= right; ++x)
            for (int y = area.top() + 1; y < area.bottom(); ++y) {
                const QRgb pixel = picture.pixel(x, y) | 0xFF000000u;
                count +=
                    pixel == GraphsWindow::InertialColor || pixel == GraphsWindow::RotatingColor;
            }
        return count;
    };
    EXPECT_EQ(curveIn(from, to), 0) << "a gap between 3.9 s and 4.0 s";
    EXPECT_GT(curveIn(PixelOf(angle, 3.0, 0).x(), PixelOf(angle, 3.8, 0).x()), 0);
    EXPECT_GT(curveIn(PixelOf(angle, 4.1, 0).x(), PixelOf(angle, 5.0, 0).x()), 0);
}

} // namespace
