// Benchmarks of the motion step and of what it costs to keep its picture.
//
//   MotionStep/<observer>/<trace>   one timer tick: the step and the chart's Redraw
//   MotionStepVectors/<trace>       the same in O'x'y' with all four arrows drawn
//                                   on the moving point
//   FromScratch/<observer>/<trace>  the same picture painted from every item, the
//                                   cost a paint-everything chart pays each tick
//   PictureCopy                     one copy of the chart's 460 x 474 picture
//   WindowTick/<trace>              one tick of the shown window as its timer
//                                   runs it: the step, the arrows and the
//                                   chart's description, and the event
//                                   processing that puts the new picture into
//                                   the window's backing store
//   ShowTick/<trace>/<width>        WindowTick with the show window open, full
//                                   screen at 1920 x 1080 (or 960 x 540): both
//                                   of its charts stepped, redrawn and painted
//                                   too
//   ShowFloor/<width>/<tiles>       WindowTick beside a bare window of the show
//                                   window's shape that only copies, from ready
//                                   pictures, the tiles the show charts changed
//                                   in a recorded run (or, with tiles:0, one
//                                   tile each) and takes the new time: what the
//                                   show window costs at least, with nothing
//                                   stepped or painted
//   ShowOpen/<steps>                opening the show window after a run of that
//                                   many steps: both charts take the whole trace
//                                   and paint it (first_ms), and opening it again
//                                   on the same run (again_ms)
//   ShowScratch/<steps>/<width>     both charts of that show window (full
//                                   screen, or framed that wide) painted
//                                   from scratch with the items the run left:
//                                   what its pictures cost, the yardstick of
//                                   opening it and of scrubbing with it open
//   StepBack/<trace>                one step back (F7) of 300 in a row, from a
//                                   run of that many steps, as the window shows it
//   ScrubDrag/<trace>/<show>        one move of the time bar by 864 steps, back
//                                   or forth, from a run of that many steps; with
//                                   the show window open (show:1) or not
//   ScrubJump/<back>                the time bar from 0 to 8,640 s (86,400 steps)
//                                   of a run already taken that far, or back
//   GraphsTick/<steps>              WindowTick with the graphs over time open,
//                                   from a run of that many steps
//   KeptRunsTick/<kept>             WindowTick seen from O'x'y' after five
//                                   runs of 10,000 steps, kept under the trace
//                                   (kept:5) or not (kept:0)
//   InkTick/<steps>/<ink>           WindowTick with the origin in the middle,
//                                   from a run of that many steps, with the
//                                   other observer's ink (ink:1) or without
//   FitRange                        one change of the charts' range at 100,000
//                                   steps of the start values, between the
//                                   view fitted to the path (±20,000) and ±100,
//                                   as the window shows it
//   TargetTick/<observer>/<target>/<centred>
//                                   WindowTick of the start values with a game
//                                   of catch's target opposite the start point
//                                   (target:1) or none: the ring turning with
//                                   the disc seen from Oxy, standing still seen
//                                   from O'x'y', the outcome's band over the
//                                   chart; with the origin in the corner or in
//                                   the middle (centred:1), where the catcher
//                                   is always in view. repaints and
//                                   repainted_px are the chart's paint events
//                                   and their pixels a tick
//   TileRepaint/<repaint>           one pass of the shown main window's event
//                                   loop with nothing to do, or (repaint:1)
//                                   with one tile of its chart to put on the
//                                   screen again: what any tick that changes
//                                   the screen pays before its own pixels
//   ClosestApproach/<omega>         how close a throw from the start point comes
//                                   to a catcher opposite it on the disc, over
//                                   the whole minute, the disc at 0.4 or 100 rad/s
//   ExportGif                       saving 10 s of the start values (seen from
//                                   O'x'y', the point and its trace on) as an
//                                   animated GIF at 25 fps, 960 x 540, both
//                                   frames side by side; of_its_length is the
//                                   time taken over the animation's own 10 s
//   ExportMemory                    the peak resident size's growth while saving
//                                   60 s at 1920 x 1080
//   ExportFrameCost                 a frame's cost when saving 10 s and when
//                                   saving 600 s, and their ratio
//   GraphsDoubling                  the tick on which the graphs' time axis
//                                   doubles (at 10,240 s): every curve laid again
//   GraphsOpen/<steps>              opening the graphs over time after a run of
//                                   that many steps
//   GraphsScratch/<steps>           the three graphs of that window painted from
//                                   scratch with the samples the run left
//   RunMemory                       bytes a step of a real run costs, all told,
//                                   at 1,000,000 steps: the trace, what going
//                                   back needs, the undo notes
//   LateEditRecovery                a step once a late item of a 100,000-item
//                                   trace was edited and edits left it again
//   StartUp                         the main window created through its first Redraw
//   TraceMemory                     bytes a trace item costs, all told

#include "AnimationSaver.h"
#include "ChartMenu.h"
#include "ClosestApproach.h"
#include "GraphsWindow.h"
#include "LessonAids.h"
#include "PaintTally.h"
#include "RunModel.h"
#include "ShowWindow.h"
#include "TApplication.h"
#include "TForm1.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"
#include "TimeControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

// A main window with the moving point shown, the chosen observer, and a trace
// of `segments` dotted segments along the path the motion would have drawn.
std::unique_ptr<TForm1> FormWithTrace(TApplication& application, int observer, long segments) {
    auto form = std::make_unique<TForm1>(application);
    form->CheckBox1->click();
    if (observer == 1)
        form->RadioGroup1->Button(1)->click();
    TPlotChart& chart = *form->PlotChart1;
    chart.SetDataColor(clRed);
    chart.SetPenStyle(psDot);
    double x = 5, y = 0;
    for (long i = 1; i <= segments; ++i) {
        // The start values' path, wrapped so that it stays in view.
        const double t = 0.1 * static_cast<double>(i % 600);
        const double a = observer == 1 ? -0.4 * t : 0.0;
        const double nx = std::cos(a) * 5 - std::sin(a) * 2 * t;
        const double ny = std::sin(a) * 5 + std::cos(a) * 2 * t;
        chart.AddLineItem(x, y, nx, ny);
        x = nx;
        y = ny;
    }
    chart.SetPenStyle(psSolid);
    chart.SetDataColor(clBlack);
    chart.Redraw(); // the one-off cost of taking the trace in
    return form;
}

// A tick as the window's timer gives it, each iteration: the step, and the
// event processing that puts its pictures into the windows' backing stores.
void TimerTicks(benchmark::State& state, TForm1& form) {
    for (auto _ : state) {
        emit form.Timer1->OnTimer();
        QApplication::processEvents();
    }
}

void MotionStep(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, static_cast<int>(state.range(0)), state.range(1));
    for (auto _ : state)
        form->Timer1Timer(nullptr);
    state.counters["items"] = static_cast<double>(form->PlotChart1->ItemCount());
}
BENCHMARK(MotionStep)
    ->ArgsProduct({{0, 1}, {0, 1000, 10000, 100000, 1000000}})
    ->ArgNames({"observer", "trace"})
    ->Unit(benchmark::kMicrosecond);

void MotionStepVectors(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 1, state.range(0));
    for (int v = 0; v < VectorChoice::Count; ++v)
        form->ChartEntries()->VectorEntry(static_cast<VectorChoice::Vector>(v))->setChecked(true);
    form->Timer1Timer(nullptr);
    for (auto _ : state)
        form->Timer1Timer(nullptr);
    state.counters["arrows"] = static_cast<double>(form->PlotChart1->Overlay().size());
}
BENCHMARK(MotionStepVectors)->Arg(0)->Arg(1000000)->ArgName("trace")->Unit(benchmark::kMicrosecond);

void WindowTick(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, state.range(0));
    form->show();
    QApplication::processEvents();
    TimerTicks(state, *form);
    state.counters["items"] = static_cast<double>(form->PlotChart1->ItemCount());
}
BENCHMARK(WindowTick)->Arg(0)->Arg(100000)->ArgName("trace")->Unit(benchmark::kMicrosecond);

void ShowTick(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, state.range(0));
    form->show();
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    const int width = static_cast<int>(state.range(1));
    show->resize(width, width * 9 / 16);
    QApplication::processEvents();
    TimerTicks(state, *form);
    state.counters["zoom"] = show->Chart(Observer::Inertial)->Zoom();
}
// At 1920 x 1080 the charts are painted at zoom 2, with four times the pixels
// of the main chart each; at 960 x 540 at zoom 1, with as many.
BENCHMARK(ShowTick)
    ->ArgsProduct({{0, 100000}, {1920, 960}})
    ->ArgNames({"trace", "width"})
    ->Unit(benchmark::kMicrosecond);

// A chart's place in the bare window: it shows a ready picture, copying
// only what its paint event asks for, as the chart copies its own.
class ReadyPicture : public QWidget {
public:
    ReadyPicture(QWidget* parent, QRect place)
        : QWidget(parent), picture_(place.size(), QImage::Format_RGB32) {
        picture_.fill(Qt::white);
        setGeometry(place);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // In bands, as the chart copies, which keeps Qt's thread pool asleep.
        constexpr int Rows = 64;
        for (const QRect& dirty : event->region()) {
            for (int top = dirty.top(); top <= dirty.bottom(); top += Rows) {
                const QRect band(dirty.left(), top, dirty.width(),
                                 std::min(Rows, dirty.bottom() + 1 - top));
                painter.drawImage(band, picture_, band);
            }
        }
    }

private:
    QImage picture_;
};

// What the show window put on the screen in each tick of a run: the parts
// of each chart painted, and the time.
struct ShownTick {
    std::array<QRegion, 2> painted;
    QString time;
};

class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(std::vector<ShownTick>& ticks) : ticks_(ticks) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const int side = watched->property("side").toInt();
            ticks_.back().painted[side] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    std::vector<ShownTick>& ticks_;
};

std::vector<ShownTick> RecordShowWindow(TForm1& form, int width, int ticks, QRect& window,
                                        std::array<QRect, 2>& charts, QLabel& time) {
    ShowWindow* show = form.OpenShowWindow();
    show->showNormal();
    show->resize(width, width * 9 / 16);
    QApplication::processEvents();
    std::vector<ShownTick> shown;
    PaintRecorder recorder(shown);
    for (int side = 0; side < 2; ++side) {
        TPlotChart* chart = show->Chart(static_cast<Observer>(side));
        chart->setProperty("side", side);
        chart->installEventFilter(&recorder);
        charts[side] = chart->geometry();
    }
    for (int i = 0; i < ticks; ++i) {
        shown.emplace_back();
        form.Timer1Timer(nullptr);
        QApplication::processEvents();
        shown.back().time = show->TimeLabel()->text();
    }
    window = show->geometry();
    time.setGeometry(show->TimeLabel()->geometry());
    time.setFont(show->TimeLabel()->font());
    time.setAlignment(show->TimeLabel()->alignment());
    for (int side = 0; side < 2; ++side)
        show->Chart(static_cast<Observer>(side))->removeEventFilter(&recorder);
    show->close();
    return shown;
}

void ShowFloor(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, 0);
    form->show();
    QWidget bare;
    QLabel time(&bare);
    QRect window;
    std::array<QRect, 2> charts;
    constexpr int Recorded = 600;
    const std::vector<ShownTick> shown =
        RecordShowWindow(*form, static_cast<int>(state.range(0)), Recorded, window, charts, time);
    bare.setGeometry(window);
    ReadyPicture left(&bare, charts[0]);
    ReadyPicture right(&bare, charts[1]);
    bare.show();
    QApplication::processEvents();
    std::size_t tick = 0;
    for (auto _ : state) {
        const ShownTick& now = shown[tick++ % shown.size()];
        form->Timer1Timer(nullptr);
        if (state.range(1) != 0) {
            left.update(now.painted[0]);
            right.update(now.painted[1]);
        } else {
            left.update(0, 0, 16, 16);
            right.update(0, 0, 16, 16);
        }
        time.setText(now.time);
        QApplication::processEvents();
    }
    double pixels = 0;
    for (const ShownTick& t : shown)
        for (const QRegion& painted : t.painted)
            for (const QRect& part : painted)
                pixels += part.width() * part.height();
    state.counters["copied_px"] =
        state.range(1) != 0 ? pixels / static_cast<double>(shown.size()) : 2 * 16 * 16;
}
BENCHMARK(ShowFloor)
    ->ArgsProduct({{1920, 960}, {1, 0}})
    ->ArgNames({"width", "tiles"})
    ->Unit(benchmark::kMicrosecond);

void LateEditRecovery(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, 100000);
    TPlotChart& chart = *form->PlotChart1;
    chart.AddLineItem(1, 1, 2, 2);
    const ChartItemHandle late = chart.LastItem();
    for (int i = 0; i < 1000; ++i)
        chart.AddLineItem(1, 2, 2, 1);
    chart.Redraw();
    // One edit of a late item: everything below it is repainted for a few
    // steps, until the chart sees that edits have left it.
    late.SetColor(clRed);
    const auto start = std::chrono::steady_clock::now();
    constexpr int Settling = 10;
    for (int i = 0; i < Settling; ++i)
        form->Timer1Timer(nullptr);
    const std::chrono::duration<double, std::milli> settling =
        std::chrono::steady_clock::now() - start;
    for (auto _ : state)
        form->Timer1Timer(nullptr);
    state.counters["settling_ms"] = settling.count();
}
BENCHMARK(LateEditRecovery)->Unit(benchmark::kMicrosecond);

void FromScratch(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, static_cast<int>(state.range(0)), state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(form->PlotChart1->RenderFromScratch());
}
BENCHMARK(FromScratch)
    ->ArgsProduct({{0, 1}, {0, 1000, 10000, 100000, 1000000}})
    ->Args({0, 86400})
    ->Args({0, 864000})
    ->ArgNames({"observer", "trace"})
    ->Unit(benchmark::kMicrosecond);

// Opening the show window after a run: a day's run is 864,000 steps. The
// first opening builds the charts' scenes, every later one takes the trace
// again; both are timed.
void ShowOpen(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, 0);
    for (long i = 0; i < state.range(0); ++i)
        form->Timer1Timer(nullptr);
    form->show();
    QApplication::processEvents();
    ShowWindow* show = nullptr;
    // The first opening steps both charts through the whole run; a later
    // one finds them where they stood.
    std::vector<double> openings;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        show = form->OpenShowWindow();
        QApplication::processEvents();
        openings.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        state.PauseTiming();
        show->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["items"] = static_cast<double>(show->Chart(Observer::Rotating)->ItemCount());
    state.counters["first_ms"] = openings.front();
    // The median of the later ones.
    std::sort(openings.begin() + 1, openings.end());
    state.counters["again_ms"] = openings.size() > 1 ? openings[1 + (openings.size() - 1) / 2] : 0;
}
BENCHMARK(ShowOpen)->Arg(86400)->Arg(864000)->ArgName("steps")->Iterations(4)->Unit(
    benchmark::kMillisecond);

void ShowScratch(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, 0);
    for (long i = 0; i < state.range(0); ++i)
        form->Timer1Timer(nullptr);
    form->show();
    // Opened as ShowOpen opens it, full screen, or framed as ScrubDrag has it.
    ShowWindow* show = form->OpenShowWindow();
    if (const auto width = static_cast<int>(state.range(1)); width != 0) {
        show->showNormal();
        show->resize(width, width * 9 / 16);
    }
    QApplication::processEvents();
    for (auto _ : state) {
        for (const Observer observer : {Observer::Inertial, Observer::Rotating})
            benchmark::DoNotOptimize(show->Chart(observer)->RenderFromScratch());
    }
    state.counters["zoom"] = show->Chart(Observer::Rotating)->Zoom();
    state.counters["items"] = static_cast<double>(show->Chart(Observer::Rotating)->ItemCount());
}
BENCHMARK(ShowScratch)
    ->Args({86400, 0})
    ->Args({864000, 0})
    ->Args({10000, 960})
    ->Args({86400, 960})
    ->ArgNames({"steps", "width"})
    ->Unit(benchmark::kMicrosecond);

// A shown main window whose run has reached `steps` steps with the moving
// point shown, taken there at once as the time bar takes it.
std::unique_ptr<TForm1> FormAtStep(TApplication& application, long steps) {
    auto form = FormWithTrace(application, 0, 0);
    form->show();
    form->Time()->GoToStep(steps);
    QApplication::processEvents();
    return form;
}

void StepBack(benchmark::State& state) {
    TApplication application;
    const long steps = state.range(0);
    auto form = FormAtStep(application, steps);
    constexpr int InARow = 300;
    int taken = 0;
    for (auto _ : state) {
        if (taken == InARow) {
            state.PauseTiming();
            form->Time()->GoToStep(steps);
            QApplication::processEvents();
            taken = 0;
            state.ResumeTiming();
        }
        form->Time()->StepBack();
        QApplication::processEvents();
        ++taken;
    }
    state.counters["items"] = static_cast<double>(form->PlotChart1->ItemCount());
}
BENCHMARK(StepBack)->Arg(1000)->Arg(100000)->ArgName("trace")->Unit(benchmark::kMicrosecond);

void ScrubDrag(benchmark::State& state) {
    TApplication application;
    const long steps = state.range(0);
    auto form = FormAtStep(application, steps);
    if (state.range(1) != 0) {
        ShowWindow* show = form->OpenShowWindow();
        show->showNormal();
        show->resize(960, 540);
        QApplication::processEvents();
    }
    constexpr long Move = 864; // 1 % of a day's run
    bool back = true;
    for (auto _ : state) {
        form->Time()->GoToStep(back ? steps - Move : steps);
        QApplication::processEvents();
        back = !back;
    }
}
BENCHMARK(ScrubDrag)
    ->ArgsProduct({{10000, 86400}, {0, 1}})
    ->ArgNames({"trace", "show"})
    ->Unit(benchmark::kMicrosecond);

void ScrubJump(benchmark::State& state) {
    TApplication application;
    constexpr long Day = 86400;
    auto form = FormAtStep(application, Day);
    const bool back = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        form->Time()->GoToStep(back ? Day : 0);
        QApplication::processEvents();
        state.ResumeTiming();
        form->Time()->GoToStep(back ? 0 : Day);
        QApplication::processEvents();
    }
}
BENCHMARK(ScrubJump)->Arg(0)->Arg(1)->ArgName("back")->Unit(benchmark::kMicrosecond);

void GraphsTick(benchmark::State& state) {
    TApplication application;
    auto form = FormAtStep(application, state.range(0));
    form->OpenGraphsWindow();
    QApplication::processEvents();
    TimerTicks(state, *form);
    state.counters["samples"] = static_cast<double>(form->OpenedGraphsWindow()->SampleCount());
}
BENCHMARK(GraphsTick)->Arg(1000)->Arg(86400)->ArgName("steps")->Unit(benchmark::kMicrosecond);

void KeptRunsTick(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 1, 0);
    form->show();
    // The same five runs either way, kept or not.
    form->Model()->SetKeeping(state.range(0) != 0);
    for (int run = 0; run < 5; ++run) {
        form->Time()->GoToStep(10000);
        form->NumEdit5->SetText(QString::number(0.1 + 0.05 * run, 'f', 2));
        form->SpeedButton4->click();
    }
    QApplication::processEvents();
    TimerTicks(state, *form);
    state.counters["underlay"] = static_cast<double>(form->PlotChart1->UnderlaySize());
}
BENCHMARK(KeptRunsTick)->Arg(0)->Arg(5)->ArgName("kept")->Unit(benchmark::kMicrosecond);

void InkTick(benchmark::State& state) {
    TApplication application;
    auto form = FormAtStep(application, state.range(0));
    form->CheckBox2->click(); // the origin in the middle, where the disc's ink turns
    form->Time()->GoToStep(state.range(0));
    form->Model()->SetInkShown(state.range(1) != 0);
    QApplication::processEvents();
    TimerTicks(state, *form);
    state.counters["overlay"] = static_cast<double>(form->PlotChart1->Overlay().size());
}
BENCHMARK(InkTick)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"steps", "ink"})
    ->Unit(benchmark::kMicrosecond);

void FitRange(benchmark::State& state) {
    TApplication application;
    auto form = FormAtStep(application, 100000);
    for (auto _ : state) {
        form->Model()->SetRange(ViewRange::Fit);
        QApplication::processEvents();
        state.PauseTiming();
        form->Model()->SetRange(ViewRange::Hundred);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["half_width"] = form->PlotChart1->RangeHiX();
}
BENCHMARK(FitRange)->Unit(benchmark::kMicrosecond);

void TargetTick(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, static_cast<int>(state.range(0)), 0);
    if (state.range(2) != 0)
        form->CheckBox2->click();
    form->show();
    // Thrown away from the catcher, the closest approach is at the start:
    // the band is over the chart on every tick.
    if (state.range(1) != 0)
        form->Model()->SetTarget({CatchTarget::Place::Opposite, {}, 0.5});
    QApplication::processEvents();
    // With the origin in the corner the catcher is in view a quarter of
    // each turn, and without it many ticks change nothing on the screen.
    const PaintTally painted(*form->PlotChart1);
    TimerTicks(state, *form);
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["repaints"] = static_cast<double>(painted.Events()) / ticks;
    state.counters["repainted_px"] = painted.Pixels() / ticks;
    state.counters["overlay"] = static_cast<double>(form->PlotChart1->Overlay().size());
}
BENCHMARK(TargetTick)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"observer", "target", "centred"})
    ->Unit(benchmark::kMicrosecond);

void TileRepaint(benchmark::State& state) {
    TApplication application;
    auto form = FormWithTrace(application, 0, 0);
    form->show();
    QApplication::processEvents();
    // Where the origin's corner is, away from the bands and the arrows.
    const QRect tile(100, 100, 16, 16);
    for (auto _ : state) {
        if (state.range(0) != 0)
            form->PlotChart1->update(tile);
        QApplication::processEvents();
    }
}
BENCHMARK(TileRepaint)->Arg(0)->Arg(1)->ArgName("repaint")->Unit(benchmark::kMicrosecond);

void ClosestApproachOfAThrow(benchmark::State& state) {
    const double omega = static_cast<double>(state.range(0)) / 10;
    const MotionParameters thrown{5, 0, -1.27, 0.3, omega};
    double distance = 0;
    for (auto _ : state)
        distance = ClosestApproach::Find(thrown, {-5, 0}, 0.25)->distance;
    state.counters["distance"] = distance;
}
BENCHMARK(ClosestApproachOfAThrow)
    ->Name("ClosestApproach")
    ->Arg(4)
    ->Arg(1000)
    ->ArgName("omega_tenths")
    ->Unit(benchmark::kMicrosecond);

// The start values seen from O'x'y' with the point shown, `seconds` into the run.
std::unique_ptr<TForm1> ThrownRun(TApplication& application, double seconds) {
    auto form = FormWithTrace(application, 1, 0);
    form->show();
    form->Time()->GoToStep(std::lround(seconds * 10));
    QApplication::processEvents();
    return form;
}

// Saves the whole run so far as the choice has it; the seconds it took.
double SaveWholeRun(TForm1& form, AnimationChoice choice, const QString& path) {
    choice.wholeRun = true;
    AnimationSaver& saver = *form.findChild<LessonAids*>()->Animation();
    QFile::remove(path);
    const auto start = std::chrono::steady_clock::now();
    if (!saver.Save(choice, {form.PlotChart1, std::nullopt}, path))
        std::abort();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void ExportGif(benchmark::State& state) {
    TApplication application;
    auto form = ThrownRun(application, 10);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ruch.gif"));
    AnimationChoice choice;
    choice.bothFrames = true;
    double seconds = 0;
    for (auto _ : state)
        seconds += SaveWholeRun(*form, choice, path);
    state.counters["of_its_length"] = seconds / static_cast<double>(state.iterations()) / 10.0;
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(ExportGif)->Unit(benchmark::kMillisecond)->Iterations(3);

void ExportMemory(benchmark::State& state) {
    TApplication application;
    auto form = ThrownRun(application, 60);
    QTemporaryDir folder;
    AnimationChoice choice;
    choice.bothFrames = true;
    choice.size = QSize(1920, 1080);
    const long before = PeakResidentKiB();
    for (auto _ : state)
        SaveWholeRun(*form, choice, folder.filePath(QStringLiteral("ruch.gif")));
    state.counters["before_MiB"] = static_cast<double>(before) / 1024;
    state.counters["peak_growth_MiB"] = static_cast<double>(PeakResidentKiB() - before) / 1024;
}
BENCHMARK(ExportMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void ExportFrameCost(benchmark::State& state) {
    TApplication application;
    QTemporaryDir folder;
    AnimationChoice choice;
    choice.bothFrames = true;
    const auto perFrame = [&](double seconds) {
        auto form = ThrownRun(application, seconds);
        const double taken = SaveWholeRun(*form, choice, folder.filePath(QStringLiteral("r.gif")));
        return taken / (seconds * choice.fps + 1);
    };
    double shortRun = 0, longRun = 0;
    for (auto _ : state) {
        shortRun = perFrame(10);
        longRun = perFrame(600);
    }
    state.counters["us_per_frame_10s"] = shortRun * 1e6;
    state.counters["us_per_frame_600s"] = longRun * 1e6;
    state.counters["ratio"] = longRun / shortRun;
}
BENCHMARK(ExportFrameCost)->Unit(benchmark::kSecond)->Iterations(1);

void GraphsDoubling(benchmark::State& state) {
    TApplication application;
    // A little before 10,240 s, the end of the time axis: the tick that
    // passes it is timed alone.
    constexpr long Before = 102390;
    for (auto _ : state) {
        auto form = FormAtStep(application, Before);
        const TPlotChart& graph = *form->OpenGraphsWindow()->Chart(GraphsWindow::Distance);
        QApplication::processEvents();
        const double end = graph.RangeHiX();
        std::chrono::duration<double> took{};
        while (graph.RangeHiX() == end) {
            const auto start = std::chrono::steady_clock::now();
            form->Timer1Timer(nullptr);
            QApplication::processEvents();
            took = std::chrono::steady_clock::now() - start;
        }
        state.SetIterationTime(took.count());
        state.counters["end"] = graph.RangeHiX();
    }
}
BENCHMARK(GraphsDoubling)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void GraphsOpen(benchmark::State& state) {
    TApplication application;
    auto form = FormAtStep(application, state.range(0));
    GraphsWindow* graphs = nullptr;
    for (auto _ : state) {
        graphs = form->OpenGraphsWindow();
        QApplication::processEvents();
        state.PauseTiming();
        graphs->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(GraphsOpen)->Arg(86400)->ArgName("steps")->Iterations(4)->Unit(benchmark::kMillisecond);

void GraphsScratch(benchmark::State& state) {
    TApplication application;
    auto form = FormAtStep(application, state.range(0));
    GraphsWindow* graphs = form->OpenGraphsWindow();
    QApplication::processEvents();
    for (auto _ : state) {
        for (int graph = 0; graph < GraphsWindow::GraphCount; ++graph)
            benchmark::DoNotOptimize(
                graphs->Chart(static_cast<GraphsWindow::Graph>(graph))->RenderFromScratch());
    }
    state.counters["points"] =
        static_cast<double>(graphs->Chart(GraphsWindow::Graph(0))->CurvePointCount());
}
BENCHMARK(GraphsScratch)->Arg(86400)->Arg(100000)->ArgName("steps")->Unit(benchmark::kMillisecond);

void RunMemory(benchmark::State& state) {
    constexpr long Steps = 1000000;
    double perStep = 0;
    for (auto _ : state) {
        TApplication application;
        auto form = FormWithTrace(application, 0, 0);
        const auto before = mallinfo2().uordblks + mallinfo2().hblkhd;
        form->Time()->GoToStep(Steps);
        const auto after = mallinfo2().uordblks + mallinfo2().hblkhd;
        perStep = static_cast<double>(after - before) / Steps;
    }
    state.counters["bytes_per_step"] = perStep;
}
BENCHMARK(RunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void PictureCopy(benchmark::State& state) {
    QImage picture(460, 474, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QImage target(460, 474, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(PictureCopy)->Unit(benchmark::kMicrosecond);

void StartUp(benchmark::State& state) {
    TApplication application;
    for (auto _ : state) {
        TForm1 form(application);
        benchmark::DoNotOptimize(form.PlotChart1->Picture().constBits());
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMicrosecond);

void TraceMemory(benchmark::State& state) {
    constexpr long Segments = 200000;
    double perItem = 0;
    for (auto _ : state) {
        TApplication application;
        auto form = FormWithTrace(application, 0, 0);
        const auto before = mallinfo2().uordblks + mallinfo2().hblkhd; // heap and mmapped blocks
        TPlotChart& chart = *form->PlotChart1;
        chart.SetPenStyle(psDot);
        for (long i = 0; i < Segments; ++i)
            chart.AddLineItem(i * 1e-5, 1, i * 1e-5 + 1e-5, 1);
        chart.Redraw();
        const auto after = mallinfo2().uordblks + mallinfo2().hblkhd;
        perItem = static_cast<double>(after - before) / Segments;
    }
    state.counters["bytes_per_item"] = perItem;
}
BENCHMARK(TraceMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
