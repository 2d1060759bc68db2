#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "FormFixture.h"
#include "PictureCheck.h"
#include "PredictionEntries.h"
#include "RunModel.h"
#include "RunView.h"
#include "Scene.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PredictionTest : public FormTest {
protected:
    // The point shown, seen from O'x'y' with its velocity arrow, three
    // seconds into the run.
    static void Prepare(TForm1& f) {
        f.CheckBox1->click();
        f.RadioGroup1->Button(1)->click();
        f.ChartEntries()->VectorEntry(VectorChoice::Velocity)->setChecked(true);
        Ticks(f, 30);
    }
    std::unique_ptr<TForm1> Twin() {
        auto twin = std::make_unique<TForm1>(application);
        twin->show();
        Prepare(*twin);
        return twin;
    }
    // A drag with the left button from `from` by each of `moves` in turn.
    static void Draw(QWidget& chart, QPoint from, std::initializer_list<QPoint> moves) {
        QTest::mousePress(&chart, Qt::LeftButton, {}, from);
        QPoint at = from;
        for (const QPoint move : moves) {
            at += move;
            QTest::mouseMove(&chart, at);
        }
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, at);
    }
    // The show window framed at its box's size, charts at zoom 1.
    ShowWindow* OpenShowWindow() {
        ShowWindow* show = form->OpenShowWindow();
        show->showNormal();
        show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
        QApplication::processEvents();
        return show;
    }
    // The show window's O'x'y' chart covered with P, and a stroke begun at
    // the middle of its plotting area with the left button, one move long.
    struct Begun {
        ShowWindow* show;
        TPlotChart* chart;
        QPoint start;
    };
    Begun BeginStroke() {
        ShowWindow* show = OpenShowWindow();
        QTest::keyClick(show, Qt::Key_P);
        TPlotChart* chart = show->Chart(Observer::Rotating);
        const QPoint start = chart->PlottingArea().center();
        QTest::mousePress(chart, Qt::LeftButton, {}, start);
        QTest::mouseMove(chart, start + QPoint(20, 0));
        return {show, chart, start};
    }
    static const Prediction& Drawn(TForm1& f) {
        return f.Model()->PredictionOf(Observer::Rotating);
    }
    static bool Green(const TPlotChart& chart, QPointF at) {
        const QImage& picture = chart.Picture();
        const QPoint pixel = (at * picture.devicePixelRatio()).toPoint();
        return picture.pixel(pixel) == RunView::PredictionColor;
    }
};

// Covered, the chart keeps what a prediction is drawn against (the axes and
// scales, the start mark, the other frame's turning axes) and hides the
// answer: the point, its trace, its arrows.
TEST_F(PredictionTest, TheCoverHidesTheAnswerAndNotTheQuestion) {
    Prepare(*form);
    auto twin = Twin();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(form->Model()->Covered(Observer::Rotating));
    EXPECT_TRUE(form->ChartEntries()->Prediction()->CoverEntry()->isChecked());
    TPlotChart& scene = *twin->PlotChart1;
    scene.DropItemsFrom(Scene::FixedItems);
    twin->SceneItems().PointMark.SetMarkCode(MarkCode::Hidden);
    scene.SetOverlay({});
    scene.Redraw();
    EXPECT_SAME_PICTURE(form->PlotChart1->Picture(), scene.Picture());
    const QString read = form->PlotChart1->accessibleDescription();
    EXPECT_FALSE(read.contains(QStringLiteral("Prędkość")))
        << "read out, the arrows would give the answer away";
    EXPECT_FALSE(read.contains(QStringLiteral("krzyw")) || read.contains(QStringLiteral("prost")))
        << "nor how the point moves: " << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("Ruch punktu zasłonięty"))) << read.toStdString();

    // The motion goes on beneath: lifted, the cover shows the run as if it
    // had never been there.
    auto plain = Twin();
    Ticks(*form, 12);
    Ticks(*plain, 12);
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_FALSE(form->Model()->Covered(Observer::Rotating));
    EXPECT_SAME_PICTURE(form->PlotChart1->Picture(), plain->PlotChart1->Picture());
    EXPECT_EQ(form->PlotChart1->Overlay().size(), plain->PlotChart1->Overlay().size());
}

// Drawn over the covered chart, the prediction stays over the path once the
// cover is lifted; the rest of the picture is the run's.
TEST_F(PredictionTest, AfterTheRevealThePictureHoldsThePredictionAndThePath) {
    Prepare(*form);
    auto plain = Twin();
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F4);
    TPlotChart& chart = *form->PlotChart1;
    const QPoint start = chart.PlottingArea().center();
    Draw(chart, start, {{10, 5}, {10, 10}, {10, 15}, {5, 20}});
    ASSERT_EQ(Drawn(*form).Strokes().size(), 1u);
    EXPECT_TRUE(Green(chart, start));
    QTest::keyClick(form.get(), Qt::Key_F4);

    const QImage revealed = chart.Picture();
    const QImage path = plain->PlotChart1->Picture();
    int green = 0;
    int otherwise = 0;
    for (int y = 0; y < revealed.height(); ++y) {
        for (int x = 0; x < revealed.width(); ++x) {
            if (revealed.pixel(x, y) == RunView::PredictionColor)
                ++green;
            else if (revealed.pixel(x, y) != path.pixel(x, y))
                ++otherwise;
        }
    }
    EXPECT_GT(green, 3 * 60) << "a line three pixels wide and some sixty long";
    EXPECT_EQ(otherwise, 0) << "everything but the prediction is the run's picture";

    // "Kopiuj wykres" takes the prediction with the rest.
    chart.CopyToClipboard();
    EXPECT_SAME_PICTURE(QGuiApplication::clipboard()->image(), picture_check::AsShown(revealed));
}

// A stroke lands at the data under the pointer and keeps its place in the
// data through a resize and a zoom; one dragged off the chart ends on its
// edge.
TEST_F(PredictionTest, AStrokeKeepsItsPlaceInTheData) {
    ShowWindow* show = OpenShowWindow();
    QTest::keyClick(show, Qt::Key_P);
    TPlotChart& chart = *show->Chart(Observer::Rotating);
    const QPoint start = chart.PlottingArea().center();
    Draw(chart, start, {{20, 10}, {-5000, -5000}});
    ASSERT_EQ(Drawn(*form).Strokes().size(), 1u);
    const Prediction::Stroke stroke = Drawn(*form).Strokes()[0];
    const auto under = chart.PointAt(stroke.front().x, stroke.front().y);
    ASSERT_TRUE(under);
    EXPECT_NEAR(under->x(), start.x(), 1e-9);
    EXPECT_NEAR(under->y(), start.y(), 1e-9);
    // Between the two axes' ranges as the scales read them.
    EXPECT_GT(stroke.front().x, chart.RangeLoX());
    EXPECT_LT(stroke.front().x, chart.RangeHiX());
    EXPECT_DOUBLE_EQ(stroke.back().x, chart.RangeLoX()) << "clipped to the area, not lost";
    EXPECT_DOUBLE_EQ(stroke.back().y, chart.RangeHiY());

    for (const QSize size : {QSize(1920, 1080), QSize(1100, 620)}) {
        show->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(chart.Zoom());
        const auto at = chart.PointAt(stroke.front().x, stroke.front().y);
        ASSERT_TRUE(at);
        EXPECT_TRUE(Green(chart, *at)) << "drawn where its data lie";
    }
    // The main window shows the same frame's prediction when it shows O'x'y'.
    form->RadioGroup1->Button(1)->click();
    const auto main = form->PlotChart1->PointAt(stroke.front().x, stroke.front().y);
    ASSERT_TRUE(main);
    EXPECT_TRUE(Green(*form->PlotChart1, *main));
}

// The left button let go where the chart never hears of it, as over the
// menu a right click opens: the stroke ends where it got, the pointer moving
// on draws nothing, and the next stroke is a stroke of its own.
TEST_F(PredictionTest, AStrokeWhoseReleaseWentElsewhereEndsWhereItGot) {
    const Begun begun = BeginStroke();
    TPlotChart& chart = *begun.chart;
    const QPoint start = begun.start;
    QTest::mouseRelease(begun.show->Chart(Observer::Inertial), Qt::LeftButton, {}, {10, 10});
    for (const QPoint hover : {QPoint(20, 30), QPoint(40, 30), QPoint(60, -20)})
        QTest::mouseMove(&chart, start + hover);
    ASSERT_EQ(Drawn(*form).Strokes().size(), 1u);
    EXPECT_EQ(Drawn(*form).Strokes()[0].size(), 2u) << "the press and the one move";
    EXPECT_FALSE(Green(chart, start + QPoint(40, 30))) << "hovering drew";
    Draw(chart, start + QPoint(0, 40), {{10, 0}});
    ASSERT_EQ(Drawn(*form).Strokes().size(), 2u);
    EXPECT_EQ(Drawn(*form).Strokes()[0].size(), 2u);
}

// A stroke begun quickly where the last one began comes as a double click:
// it is drawn as any other.
TEST_F(PredictionTest, AStrokeBegunAsADoubleClickIsDrawn) {
    ShowWindow* show = OpenShowWindow();
    QTest::keyClick(show, Qt::Key_P);
    TPlotChart& chart = *show->Chart(Observer::Rotating);
    const QPoint start = chart.PlottingArea().center();
    QTest::mouseClick(&chart, Qt::LeftButton, {}, start);
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, start);
    QTest::mouseMove(&chart, start + QPoint(30, 0));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, start + QPoint(30, 0));
    ASSERT_EQ(Drawn(*form).Strokes().size(), 2u);
    EXPECT_EQ(Drawn(*form).Strokes()[0].size(), 1u) << "the click, a dot";
    EXPECT_EQ(Drawn(*form).Strokes()[1].size(), 2u) << "the press and the move";
}

// The observer switched while a stroke is under the hand: the stroke is the
// covered frame's, and the main window shows the frame it switched to as
// the model has it, uncovered.
TEST_F(PredictionTest, AnObserverSwitchedMidStrokeShowsTheNewFrameAsItIs) {
    Prepare(*form);
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(form->Model()->Covered(Observer::Rotating));
    TPlotChart& chart = *form->PlotChart1;
    const QPoint start = chart.PlottingArea().center();
    QTest::mousePress(&chart, Qt::LeftButton, {}, start);
    QTest::mouseMove(&chart, start + QPoint(20, 10));
    form->RadioGroup1->Button(0)->click();
    QTest::mouseMove(&chart, start + QPoint(40, 10));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, start + QPoint(40, 10));
    EXPECT_EQ(Drawn(*form).Strokes().size(), 1u) << "the stroke is O'x'y''s";
    EXPECT_FALSE(form->Model()->Covered(Observer::Inertial));
    EXPECT_TRUE(form->Model()->PredictionOf(Observer::Inertial).Strokes().empty());
    QLabel* question = nullptr;
    for (QLabel* band : chart.findChildren<QLabel*>())
        if (band->accessibleName() == QStringLiteral("Pytanie o przewidywanie"))
            question = band;
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->isVisible()) << question->text().toStdString();
    // Seen from Oxy, uncovered, as a window that never covered anything.
    auto plain = std::make_unique<TForm1>(application);
    plain->show();
    Prepare(*plain);
    plain->RadioGroup1->Button(0)->click();
    EXPECT_SAME_PICTURE(chart.Picture(), plain->PlotChart1->Picture());
}

// A stroke drawn on through changes of the prediction made elsewhere (one
// finished on the other window's chart) and of the other frame's cover.
TEST_F(PredictionTest, AStrokeGoesOnThroughChangesMadeElsewhere) {
    const Begun begun = BeginStroke();
    TPlotChart& chart = *begun.chart;
    const QPoint start = begun.start;
    const std::vector<Vector2> elsewhere{{1, 1}, {2, 2}};
    ASSERT_TRUE(form->Model()->AddStroke(Observer::Rotating, elsewhere));
    form->Model()->SetCovered(Observer::Inertial, true);
    QTest::mouseMove(&chart, start + QPoint(40, 0));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, start + QPoint(40, 0));
    ASSERT_EQ(Drawn(*form).Strokes().size(), 2u);
    EXPECT_EQ(Drawn(*form).Strokes()[1].size(), 3u) << "the press and both moves";
}

TEST_F(PredictionTest, KeysAndEntriesTakeStrokesAwayAndANewCoverStartsAfresh) {
    ShowWindow* show = OpenShowWindow();
    QTest::keyClick(show, Qt::Key_P);
    TPlotChart& chart = *show->Chart(Observer::Rotating);
    const QPoint start = chart.PlottingArea().center();
    for (int i = 0; i < 4; ++i)
        Draw(chart, start + QPoint(0, 12 * i), {{30, 0}});
    ASSERT_EQ(Drawn(*form).Strokes().size(), 4u);
    QTest::keyClick(show, Qt::Key_Backspace);
    EXPECT_EQ(Drawn(*form).Strokes().size(), 3u);
    QTest::keyClick(show, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Drawn(*form).Strokes().size(), 2u);
    QTest::keyClick(show, Qt::Key_F6);
    EXPECT_EQ(Drawn(*form).Strokes().size(), 2u) << "Wyczyść keeps the prediction";
    QTest::keyClick(show, Qt::Key_P);
    EXPECT_EQ(Drawn(*form).Strokes().size(), 2u) << "lifted, the prediction stays";
    QTest::keyClick(show, Qt::Key_P);
    EXPECT_TRUE(Drawn(*form).Empty()) << "a new cover, a new prediction";
    Draw(chart, start, {{30, 0}});
    ASSERT_TRUE(ChooseInChartMenu(chart, show->findChild<PredictionEntries*>()->EraseEntry()));
    EXPECT_TRUE(Drawn(*form).Empty());
    // In the main window F4 covers the frame it shows; a field with the
    // focus keeps Backspace for its text.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(form->Model()->Covered(Observer::Inertial));
    Draw(*form->PlotChart1, form->PlotChart1->PlottingArea().center(), {{30, 0}});
    ASSERT_EQ(form->Model()->PredictionOf(Observer::Inertial).Strokes().size(), 1u);
    form->NumEdit2->setFocus();
    QTest::keyClick(form->NumEdit2, Qt::Key_End);
    QTest::keyClick(form->NumEdit2, Qt::Key_Backspace);
    EXPECT_EQ(form->NumEdit2->text(), QStringLiteral("0.0"));
    EXPECT_EQ(form->Model()->PredictionOf(Observer::Inertial).Strokes().size(), 1u);
}

// With both frames covered in the show window, its keys take the stroke
// drawn last over either chart, and each chart's eraser erases its own.
TEST_F(PredictionTest, InTheShowWindowTheKeysAndErasersFollowTheChartDrawnOn) {
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F4);
    ASSERT_TRUE(form->Model()->Covered(Observer::Inertial));
    ShowWindow* show = OpenShowWindow();
    QTest::keyClick(show, Qt::Key_P);
    const RunModel& model = *form->Model();
    const auto strokes = [&](Observer frame) { return model.PredictionOf(frame).Strokes().size(); };
    const auto drawOn = [&](Observer frame) {
        TPlotChart& chart = *show->Chart(frame);
        Draw(chart, chart.PlottingArea().center(), {{30, 0}});
    };
    drawOn(Observer::Rotating);
    drawOn(Observer::Inertial);
    drawOn(Observer::Rotating);
    ASSERT_EQ(strokes(Observer::Inertial), 1u);
    ASSERT_EQ(strokes(Observer::Rotating), 2u);
    QTest::keyClick(show, Qt::Key_Backspace);
    EXPECT_EQ(strokes(Observer::Rotating), 1u);
    QTest::keyClick(show, Qt::Key_Backspace);
    EXPECT_EQ(strokes(Observer::Inertial), 0u) << "the Oxy stroke, drawn before";
    EXPECT_EQ(strokes(Observer::Rotating), 1u);
    QTest::keyClick(show, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(strokes(Observer::Rotating), 0u);

    drawOn(Observer::Rotating);
    drawOn(Observer::Inertial);
    const auto eraser = [&](Observer frame) {
        return ChartMenuEntry(*show->Chart(frame), QStringLiteral("Wymaż przewidywanie"));
    };
    ASSERT_NE(eraser(Observer::Inertial), nullptr);
    ASSERT_TRUE(ChooseInChartMenu(*show->Chart(Observer::Inertial), eraser(Observer::Inertial)));
    EXPECT_EQ(strokes(Observer::Inertial), 0u);
    EXPECT_EQ(strokes(Observer::Rotating), 1u) << "the other chart's prediction stays";
    drawOn(Observer::Inertial);
    ASSERT_TRUE(ChooseInChartMenu(*show->Chart(Observer::Rotating), eraser(Observer::Rotating)));
    EXPECT_EQ(strokes(Observer::Rotating), 0u);
    EXPECT_EQ(strokes(Observer::Inertial), 1u);
    // What is left is still taken by the keys.
    QTest::keyClick(show, Qt::Key_Backspace);
    EXPECT_EQ(strokes(Observer::Inertial), 0u);
}

// F4 covers Oxy in the main window, which then turns to O'x'y': the cover
// stays over the show window's Oxy chart, and its menu lifts it there.
TEST_F(PredictionTest, AnOxyCoverLeftOverTheShowWindowIsLiftedThere) {
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F4);
    form->RadioGroup1->Button(1)->click();
    ASSERT_TRUE(form->Model()->Covered(Observer::Inertial));
    ShowWindow* show = OpenShowWindow();
    const auto liftEntry = [&](Observer side) {
        return ChartMenuEntry(*show->Chart(side), QStringLiteral("Zasłoń Oxy (przewidywanie)"));
    };
    EXPECT_EQ(liftEntry(Observer::Rotating), nullptr);
    QAction* lift = liftEntry(Observer::Inertial);
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->isVisible());
    EXPECT_TRUE(lift->isChecked());
    ASSERT_TRUE(ChooseInChartMenu(*show->Chart(Observer::Inertial), lift));
    EXPECT_FALSE(form->Model()->Covered(Observer::Inertial));
    EXPECT_FALSE(lift->isVisible()) << "this window's class predicts in O'x'y'";
    // Its P still covers O'x'y' alone.
    QTest::keyClick(show, Qt::Key_P);
    EXPECT_TRUE(form->Model()->Covered(Observer::Rotating));
    EXPECT_FALSE(form->Model()->Covered(Observer::Inertial));
    EXPECT_FALSE(lift->isVisible());
}

// However many strokes a class draws, each is taken or refused at once, the
// refusal said where the class looks.
TEST_F(PredictionTest, TenThousandStrokesAreTakenOrRefusedWithAMessage) {
    ShowWindow* show = OpenShowWindow();
    QTest::keyClick(show, Qt::Key_P);
    RunModel& model = *form->Model();
    const Vector2 dot{5, -5};
    int taken = 0;
    for (int i = 0; i < 10000; ++i)
        taken += model.AddStroke(Observer::Rotating, {&dot, 1}) ? 1 : 0;
    EXPECT_EQ(taken, static_cast<int>(Prediction::MaxStrokes));
    TPlotChart& chart = *show->Chart(Observer::Rotating);
    Draw(chart, chart.PlottingArea().center(), {{10, 10}});
    EXPECT_EQ(Drawn(*form).Strokes().size(), Prediction::MaxStrokes);
    auto* band = static_cast<QLabel*>(show->Cover());
    EXPECT_TRUE(band->text().contains(QStringLiteral("1000 linii")));
    // Wrapped on two lines, the message is on the band whole: its edges are
    // plain paper, where a band a line and a half high cut both lines.
    const QImage shown = band->grab().toImage();
    ASSERT_GT(band->fontMetrics().horizontalAdvance(band->text()), band->width());
    for (const int row : {0, shown.height() - 1}) {
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_GT(qGray(shown.pixel(x, row)), 160) << "text cut at row " << row;
    }
}

} // namespace
