#include "ShowWindow.h"
#include "ChartMenu.h"
#include "FormFixture.h"
#include "PictureCheck.h"
#include "RunModel.h"
#include "ShowLayout.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

TEST(ShowLayoutTest, ZoomIsTheLargestThatFitsDownToTheSmallestBox) {
    struct Case {
        QSize window;
        double zoom;
        QSize chart;
    };
    const Case cases[] = {
        {{1920, 1080}, 2.0, {920, 948}},
        {{3840, 2160}, 4.0, {1840, 1896}},
        {{1280, 720}, 4.0 / 3, {613, 632}},
        {{1280, 1024}, 4.0 / 3, {613, 632}},
        {{2560, 1080}, 2.0, {920, 948}},
        {{960, 540}, 1.0, {460, 474}},
        // Small screens and classroom projectors: reduced or a little enlarged.
        {{800, 600}, 800.0 / 960, {383, 395}},
        {{1024, 768}, 1024.0 / 960, {491, 506}},
        {{1280, 800}, 1280.0 / 960, {613, 632}},
        {{640, 360}, 2.0 / 3, {307, 316}},
        {{320, 200}, 2.0 / 3, {307, 316}},
    };
    for (const Case& c : cases) {
        const ShowLayout layout = ShowLayout::For(c.window);
        SCOPED_TRACE(c.window.width());
        EXPECT_DOUBLE_EQ(layout.zoom, c.zoom);
        EXPECT_EQ(layout.leftChart.size(), c.chart);
        EXPECT_EQ(layout.rightChart.size(), c.chart);
        // Both charts, the titles above and the time and its bar below lie in
        // the window when it holds the smallest box.
        const QRect window(QPoint(0, 0), c.window);
        const bool roomy = c.window.width() >= 640 && c.window.height() >= 360;
        for (const QRect& r : {layout.leftChart, layout.rightChart, layout.leftTitle,
                               layout.rightTitle, layout.time, layout.timeBar})
            EXPECT_TRUE(!roomy || window.contains(r)) << r.x() << "," << r.y();
        EXPECT_LT(layout.leftChart.right(), layout.rightChart.left());
        EXPECT_LE(layout.leftTitle.bottom(), layout.leftChart.top());
        EXPECT_GE(layout.time.top(), layout.leftChart.bottom());
        EXPECT_EQ(layout.textPixels, static_cast<int>(std::lround(16.5 * c.zoom)));
    }
}

class ShowWindowTest : public FormTest {
protected:
    // A second main window in the other observer, as the reference for the
    // show window's other chart.
    std::unique_ptr<TForm1> Reference(Observer observer) {
        auto other = std::make_unique<TForm1>(application);
        other->show();
        if (observer == Observer::Rotating)
            other->RadioGroup1->Button(1)->click();
        return other;
    }
    // The show window as a normal window of the box's size: zoom 1.
    ShowWindow* OpenAtZoomOne(TForm1& f) {
        ShowWindow* show = f.OpenShowWindow();
        show->showNormal();
        show->resize(ShowLayout::BoxWidth, ShowLayout::BoxHeight);
        QApplication::processEvents();
        return show;
    }
    // Two main windows with the moving point, each with its show window
    // open at zoom 1: the first's to be closed and opened again, the
    // other's to stay open, as the reference.
    struct Twins {
        std::unique_ptr<TForm1> other;
        std::array<TForm1*, 2> forms{};
        ShowWindow* closed = nullptr;
        ShowWindow* open = nullptr;
    };
    Twins TwinShows() {
        Twins twins;
        twins.other = std::make_unique<TForm1>(application);
        twins.other->show();
        twins.forms = {form.get(), twins.other.get()};
        for (TForm1* f : twins.forms)
            f->CheckBox1->click();
        twins.closed = OpenAtZoomOne(*form);
        twins.open = OpenAtZoomOne(*twins.other);
        return twins;
    }
};

TEST_F(ShowWindowTest, AtZoomOneEachChartIsTheMainChartForItsObserver) {
    struct Options {
        const char* name;
        bool point, centred, arrows;
    };
    const Options views[] = {
        {"point, corner", true, false, false},
        {"point, centred, arrows", true, true, true},
        {"no point, corner", false, false, false},
    };
    for (const Options& o : views) {
        SCOPED_TRACE(o.name);
        form = std::make_unique<TForm1>(application);
        form->show();
        auto rotating = Reference(Observer::Rotating);
        for (TForm1* f : {form.get(), rotating.get()}) {
            if (o.point)
                f->CheckBox1->click();
            if (o.centred)
                f->CheckBox2->click();
            if (o.arrows) {
                for (int v = 0; v < VectorChoice::Count; ++v)
                    f->ChartEntries()
                        ->VectorEntry(static_cast<VectorChoice::Vector>(v))
                        ->setChecked(true);
            }
        }
        ShowWindow* show = OpenAtZoomOne(*form);
        TPlotChart& left = *show->Chart(Observer::Inertial);
        TPlotChart& right = *show->Chart(Observer::Rotating);
        ASSERT_EQ(left.size(), QSize(460, 474));
        const auto same = [&](const char* when) {
            ASSERT_SAME_PICTURE(left.Picture(), form->PlotChart1->Picture()) << when;
            ASSERT_SAME_PICTURE(right.Picture(), rotating->PlotChart1->Picture()) << when;
        };
        same("at rest");
        for (TForm1* f : {form.get(), rotating.get()})
            QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
        for (int round = 0; round < 5; ++round) {
            Ticks(*form, 10);
            Ticks(*rotating, 10);
            same("while running");
        }
        EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 5.0 s"));
        // Observer, view and time, as the main window describes its chart.
        EXPECT_TRUE(right.accessibleDescription().contains(QStringLiteral("Czas: 5.0 s.")));
        EXPECT_EQ(left.accessibleDescription(), form->PlotChart1->accessibleDescription());
        EXPECT_EQ(right.accessibleDescription(), rotating->PlotChart1->accessibleDescription());
        show->close();
    }
}

TEST_F(ShowWindowTest, OpenedLateShowsTheWholeTraceAndFollowsFromThere) {
    auto early = std::make_unique<TForm1>(application);
    early->show();
    for (TForm1* f : {form.get(), early.get()})
        f->CheckBox1->click();
    ShowWindow* fromStart = OpenAtZoomOne(*early);
    for (TForm1* f : {form.get(), early.get()}) {
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
        Ticks(*f, 40);
        // Stopped, so that no tick of the real timer comes while the window
        // opens; the ticks below are the test's own.
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
    }
    ShowWindow* late = OpenAtZoomOne(*form);
    for (const Observer o : {Observer::Inertial, Observer::Rotating})
        EXPECT_EQ(late->Chart(o)->Picture(), fromStart->Chart(o)->Picture());
    Ticks(*form, 5);
    Ticks(*early, 5);
    for (const Observer o : {Observer::Inertial, Observer::Rotating}) {
        EXPECT_EQ(late->Chart(o)->Picture(), fromStart->Chart(o)->Picture());
        EXPECT_EQ(late->Chart(o)->ItemCount(), 7u + 45u);
    }
}

// Closed, the window follows nothing, so it costs nothing on a tick; opened
// again, it shows the whole run as one that stayed open.
TEST_F(ShowWindowTest, ClosedItRestsAndOpenedAgainItShowsTheWholeRun) {
    const Twins twins = TwinShows();
    const auto& [other, forms, closed, open] = twins;
    for (TForm1* f : forms) {
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
        Ticks(*f, 10);
    }
    closed->close(); // as the window's close button does
    ASSERT_FALSE(closed->isVisible());
    const QImage resting = closed->Chart(Observer::Rotating)->Picture();
    const QString time = closed->TimeLabel()->text();
    for (TForm1* f : forms) {
        Ticks(*f, 30);
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton); // stopped: only our ticks
    }
    EXPECT_EQ(closed->Chart(Observer::Rotating)->Picture(), resting);
    EXPECT_EQ(closed->TimeLabel()->text(), time);

    EXPECT_EQ(OpenAtZoomOne(*form), closed);
    EXPECT_EQ(closed->TimeLabel()->text(), QStringLiteral("t = 4.0 s"));
    for (const Observer o : {Observer::Inertial, Observer::Rotating}) {
        EXPECT_EQ(closed->Chart(o)->ItemCount(), open->Chart(o)->ItemCount());
        EXPECT_SAME_PICTURE(closed->Chart(o)->Picture(), open->Chart(o)->Picture());
    }
    for (TForm1* f : forms)
        Ticks(*f, 5);
    for (const Observer o : {Observer::Inertial, Observer::Rotating})
        EXPECT_SAME_PICTURE(closed->Chart(o)->Picture(), open->Chart(o)->Picture());
}

TEST_F(ShowWindowTest, AtZoomTwoEachChartPaintsAtTwiceTheScale) {
    form->CheckBox1->click();
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(1920, 1080);
    QApplication::processEvents();
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    Ticks(*form, 30);
    for (const Observer o : {Observer::Inertial, Observer::Rotating}) {
        TPlotChart& chart = *show->Chart(o);
        EXPECT_EQ(chart.size(), QSize(920, 948));
        EXPECT_EQ(chart.Picture().size(), QSize(920, 948));
        EXPECT_EQ(chart.Picture(), chart.RenderFromScratch());
        // The same as a designed chart on a screen of ratio 2 would paint.
        EXPECT_EQ(chart.DeviceScale(), 2);
    }
    EXPECT_EQ(show->Title(Observer::Inertial)->font().pixelSize(), 33);
}

// The time stands centred below both charts, as a label across the whole
// box would set it, short or long.
TEST_F(ShowWindowTest, TheTimeStandsWhereTheWholeStripWouldSetIt) {
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(1920, 1080);
    QApplication::processEvents();
    const QRect strip = ShowLayout::For(show->size()).time;
    QLabel whole(show);
    whole.hide();
    whole.setAlignment(Qt::AlignCenter);
    whole.setFont(show->TimeLabel()->font());
    whole.setGeometry(strip);
    QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
    for (const int ticks : {0, 1, 1000}) {
        Ticks(*form, ticks);
        QLabel& time = *show->TimeLabel();
        SCOPED_TRACE(time.text().toStdString());
        whole.setText(time.text());
        ASSERT_TRUE(strip.contains(time.geometry()));
        const QImage expected =
            whole.grab().toImage().copy(QRect(time.pos() - strip.topLeft(), time.size()));
        EXPECT_SAME_PICTURE(time.grab().toImage(), expected);
    }
}

TEST_F(ShowWindowTest, KeysActOnTheRunAndTheWindow) {
    ShowWindow* show = form->OpenShowWindow();
    QApplication::setActiveWindow(show);
    EXPECT_TRUE(show->isFullScreen());
    EXPECT_EQ(show->windowTitle(), QStringLiteral("Vantelo: pokaz"));

    QTest::keyClick(show, Qt::Key_F5);
    EXPECT_TRUE(form->Timer1->Enabled()) << "F5 starts";
    Ticks(*form, 3);
    form->RadioGroup1->Button(1)->click(); // halted
    EXPECT_FALSE(form->Timer1->Enabled());
    QTest::keyClick(show, Qt::Key_F5);
    EXPECT_EQ(form->SpeedButton3->text(), QStringLiteral("Start")) << "from halted to stopped";
    QTest::keyClick(show, Qt::Key_F5);
    Ticks(*form, 4);
    QTest::keyClick(show, Qt::Key_F6);
    EXPECT_FALSE(form->Timer1->Enabled()) << "F6 clears";
    EXPECT_EQ(form->Snapshot().time, 0.0);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.0 s"));

    // P covers the right chart's plotting area; the motion goes on beneath.
    QTest::keyClick(show, Qt::Key_F5);
    QTest::keyClick(show, Qt::Key_P);
    EXPECT_TRUE(show->Cover()->isVisible());
    EXPECT_TRUE(show->CoverEntry()->isChecked());
    const QImage covered = show->Chart(Observer::Rotating)->Picture();
    Ticks(*form, 6);
    EXPECT_EQ(show->TimeLabel()->text(), QStringLiteral("t = 0.6 s"));
    EXPECT_NE(show->Chart(Observer::Rotating)->Picture(), covered);
    QTest::keyClick(show, Qt::Key_P);
    EXPECT_FALSE(show->Cover()->isVisible());

    QTest::keyClick(show, Qt::Key_F11);
    EXPECT_FALSE(show->isFullScreen());
    QTest::keyClick(show, Qt::Key_F11);
    EXPECT_TRUE(show->isFullScreen());
    QTest::keyClick(show, Qt::Key_Escape);
    EXPECT_FALSE(show->isFullScreen());
    EXPECT_TRUE(show->isVisible());
    QTest::keyClick(show, Qt::Key_Escape);
    EXPECT_FALSE(show->isVisible()) << "Esc closes a window that is not full screen";
    EXPECT_TRUE(form->Timer1->Enabled()) << "closing leaves the run going";

    // F11 in the main window, or the menu, opens it again.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_TRUE(show->isVisible());
    EXPECT_EQ(form->OpenShowWindow(), show) << "one show window, raised";
}

// Reopened after any number of steps, each chart has as many as the main
// window took, whatever the sum of tenths came to in binary.
TEST_F(ShowWindowTest, ReopenedItHasTheMainWindowsNumberOfSteps) {
    form->CheckBox1->click();
    ShowWindow* show = OpenAtZoomOne(*form);
    for (int ticks = 1; ticks <= 12; ++ticks) {
        Ticks(*form, 1);
        show->close();
        OpenAtZoomOne(*form);
        for (const Observer o : {Observer::Inertial, Observer::Rotating})
            ASSERT_EQ(show->Chart(o)->ItemCount(), form->PlotChart1->ItemCount()) << ticks;
    }
}

// The question stands in a band inside the border of the covered chart, at
// the edge away from the start mark, where a prediction begins.
TEST_F(ShowWindowTest, TheCoversBandLiesInsideTheBorderAwayFromTheStart) {
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    for (const QSize size : {QSize(960, 540), QSize(1920, 1080)}) {
        show->resize(size);
        QApplication::processEvents();
        QTest::keyClick(show, Qt::Key_P);
        TPlotChart& rotating = *show->Chart(Observer::Rotating);
        const int border = static_cast<int>(rotating.Zoom());
        SCOPED_TRACE(border);
        ASSERT_TRUE(show->Cover()->isVisible());
        EXPECT_EQ(show->Cover()->parentWidget(), &rotating);
        const QRect inside = rotating.PlottingArea().adjusted(border, border, -border, -border);
        EXPECT_TRUE(inside.contains(show->Cover()->geometry())) << "the whole border in view";
        EXPECT_EQ(show->Cover()->width(), inside.width());
        // O'x'y' sees the start (5, 0) at the top of its fourth quadrant.
        EXPECT_EQ(show->Cover()->geometry().bottom(), inside.bottom());
        QTest::keyClick(show, Qt::Key_P);
        EXPECT_FALSE(show->Cover()->isVisible());
    }
}

TEST_F(ShowWindowTest, ChartsAreNamedWithTheFramesAsWritten) {
    ShowWindow* show = form->OpenShowWindow();
    EXPECT_EQ(show->Chart(Observer::Inertial)->accessibleName(),
              QStringLiteral("Wykres: obserwator w układzie Oxy"));
    EXPECT_EQ(show->Chart(Observer::Rotating)->accessibleName(),
              QStringLiteral("Wykres: obserwator w układzie O'x'y'"));
}

// Presenting full screen, the arrows are changed from the show window's own
// menus; a choice there is the main window's too, and the other way round.
TEST_F(ShowWindowTest, ItsMenusShareTheVectorsAndTheirScaleWithTheMainWindow) {
    form->CheckBox1->click();
    form->RadioGroup1->Button(1)->click();
    ShowWindow* show = OpenAtZoomOne(*form);
    QMenu* menu = show->Chart(Observer::Rotating)->ContextMenu();
    QStringList layout;
    for (QAction* entry : menu->actions())
        layout << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(layout, (QStringList{"Kopiuj wykres", "Zapisz animację…", "-", "Wektory",
                                   "Skala wektorów", "-", "Czas", "Wykresy w czasie", "-",
                                   "Zasłoń O'x'y' (przewidywanie)", "Wymaż przewidywanie",
                                   "Poprzednie przebiegi", "Ślad drugiego obserwatora",
                                   "Znaczniki czasu (co 1 s)", "Zakres wykresu", "Cel", "Ekran"}));
    const auto submenu = [&](int place) { return menu->actions()[place]->menu(); };
    ChartMenu& main = *form->ChartEntries();
    const auto texts = [](const QMenu* m) {
        QStringList list;
        for (const QAction* entry : m->actions())
            list << entry->text();
        return list;
    };
    EXPECT_EQ(texts(submenu(3)), texts(main.VectorsMenu()));
    EXPECT_EQ(texts(submenu(4)), texts(main.ScaleMenu()));
    EXPECT_FALSE(menu->actions()[16]->isVisible()) << "one screen: nothing to choose";
    // Seen from Oxy no fictitious force acts, though the main window sees
    // from O'x'y' here.
    const QMenu* inertialVectors =
        show->Chart(Observer::Inertial)->ContextMenu()->actions()[3]->menu();
    for (const int force :
         {VectorChoice::Coriolis, VectorChoice::Centrifugal, VectorChoice::InertialSum}) {
        EXPECT_TRUE(submenu(3)->actions()[force]->isEnabled());
        EXPECT_FALSE(inertialVectors->actions()[force]->isEnabled());
        EXPECT_EQ(inertialVectors->actions()[force]->toolTip(),
                  QStringLiteral("W układzie inercjalnym nie ma sił bezwładności"));
    }
    EXPECT_TRUE(inertialVectors->actions()[VectorChoice::Velocity]->isEnabled());

    // Centrifugal, chosen in the show window: both windows draw it.
    submenu(3)->actions()[VectorChoice::Centrifugal]->trigger();
    EXPECT_TRUE(main.VectorEntry(VectorChoice::Centrifugal)->isChecked());
    EXPECT_EQ(form->PlotChart1->Overlay().size(), 1u);
    EXPECT_EQ(show->Chart(Observer::Rotating)->Overlay().size(), 1u);
    const double before = show->Chart(Observer::Rotating)->Overlay()[0].X2;
    // ×2 from the main window: the show window's arrow doubles too.
    main.ScaleMenu()->actions()[3]->trigger();
    EXPECT_TRUE(submenu(4)->actions()[3]->isChecked());
    const ChartItem& arrow = show->Chart(Observer::Rotating)->Overlay()[0];
    EXPECT_NEAR(arrow.X2 - arrow.X1, 2 * (before - arrow.X1), 1e-12);
}

// Opened again on the run it closed on, it goes on from where it stood: what
// changed for every chart in between (the ink, the marks, the range, the
// target, the cover) shows as in a window that stayed open.
TEST_F(ShowWindowTest, ChangesWhileClosedShowWhenOpenedAgain) {
    const Twins twins = TwinShows();
    const auto& [other, forms, closed, open] = twins;
    for (TForm1* f : forms) {
        // A run kept under the trace: another ω, as a teacher types it, and Wyczyść.
        f->Model()->SetKeeping(true);
        Ticks(*f, 20);
        f->NumEdit5->SetText(QStringLiteral("0.20"));
        f->SpeedButton4->click();
        Ticks(*f, 20);
    }
    ASSERT_EQ(form->Model()->Kept().Runs().size(), 1u);
    // The target turns the kept run grey; the cover last: it hides the ink
    // and the marks.
    const std::function<void(RunModel&)> changes[] = {
        [](RunModel& m) {
            m.SetInkShown(true);
            m.SetMarksShown(true);
        },
        [](RunModel& m) { m.SetRange(ViewRange::Twenty); },
        [](RunModel& m) {
            m.SetTarget({CatchTarget::Place::Opposite, {}, 0.5});
        },
        [](RunModel& m) { m.ClearKept(); },
        [](RunModel& m) { m.SetCovered(Observer::Inertial, true); },
    };
    for (const auto& change : changes) {
        closed->close();
        for (TForm1* f : forms) {
            change(*f->Model());
            Ticks(*f, 15);
        }
        EXPECT_EQ(OpenAtZoomOne(*form), closed);
        for (const Observer o : {Observer::Inertial, Observer::Rotating}) {
            EXPECT_EQ(closed->Chart(o)->ItemCount(), open->Chart(o)->ItemCount());
            EXPECT_SAME_PICTURE(closed->Chart(o)->Picture(), open->Chart(o)->Picture());
        }
    }
}

// Closed, it leaves a change of vectors to the main window; opened again, it
// shows the present choice.
TEST_F(ShowWindowTest, ItFollowsTheVectorsOnlyWhileOpen) {
    form->CheckBox1->click();
    ShowWindow* show = OpenAtZoomOne(*form);
    show->close();
    const QImage closed = show->Chart(Observer::Inertial)->Picture();
    form->ChartEntries()->VectorEntry(VectorChoice::Velocity)->trigger();
    EXPECT_EQ(form->PlotChart1->Overlay().size(), 1u);
    EXPECT_TRUE(show->Chart(Observer::Inertial)->Overlay().empty());
    EXPECT_EQ(show->Chart(Observer::Inertial)->Picture(), closed);
    OpenAtZoomOne(*form);
    EXPECT_EQ(show->Chart(Observer::Inertial)->Overlay().size(), 1u);
    EXPECT_SAME_PICTURE(show->Chart(Observer::Inertial)->Picture(), form->PlotChart1->Picture());
}

TEST_F(ShowWindowTest, MainWindowIsUnchangedWithTheShowWindowOpen) {
    auto alone = std::make_unique<TForm1>(application);
    alone->show();
    form->OpenShowWindow();
    for (TForm1* f : {form.get(), alone.get()}) {
        f->CheckBox1->click();
        QTest::mouseClick(f->SpeedButton3, Qt::LeftButton);
        Ticks(*f, 25);
    }
    EXPECT_EQ(form->PlotChart1->Picture(), alone->PlotChart1->Picture());
    EXPECT_EQ(form->grab().toImage(), alone->grab().toImage());
}

// On a small screen or a school projector the whole show fits: both charts
// to their right-hand border, their titles, the time and the whole time bar.
// A reduced chart is laid out at its own size, so what the window shows is
// its picture pixel for pixel, as crisp as at zoom 1.
TEST_F(ShowWindowTest, EverythingFitsSmallScreensAndReducedChartsStayCrisp) {
    ShowWindow* show = OpenAtZoomOne(*form);
    Ticks(*form, 30);
    for (const QSize size :
         {QSize(800, 600), QSize(1024, 768), QSize(1280, 800), QSize(640, 360)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        show->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(show->size(), size);
        const QRect window = show->rect();
        const bool reduced = size.width() < ShowLayout::BoxWidth;
        const QImage shown = show->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const Observer side : {Observer::Inertial, Observer::Rotating}) {
            const TPlotChart& chart = *show->Chart(side);
            EXPECT_TRUE(window.contains(chart.geometry()));
            EXPECT_TRUE(window.contains(show->Title(side)->geometry()));
            if (!reduced)
                continue;
            const QImage picture = chart.Picture().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(picture.size(), chart.size()) << "laid out at its own size";
            EXPECT_SAME_PICTURE(shown.copy(chart.geometry()), picture);
        }
        EXPECT_TRUE(window.contains(show->TimeLabel()->geometry()));
        EXPECT_TRUE(window.contains(show->TimeBar()->geometry()));
    }
}

} // namespace
