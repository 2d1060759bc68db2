// The chart's own Redraw under the edit patterns programs use, at a display
// list of a given length. Its cost must not grow with the list.
//
//   ChartEditPatterns/pattern:<p>/items:<n>   one Redraw after one step's changes
//     0  an item appended and then edited before the redraw, as a scene's
//        build does
//     1  an item appended with each redraw, and every 5th redraw an edit of
//        the newest item already shown
//     2  an item appended with each redraw, every 10th a text with a label
//        of its own, so that far more labels than sprites are kept
//     3  the program's motion step: edits of the scene's first seven items
//        (three marks, two texts, two lines), then one dotted trace segment
//
// Every 50 redraws the items appended since are dropped again, untimed, so
// that the list keeps its length.

#include "ChartFixture.h"
#include "TPlotChart.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

enum Pattern { AppendThenEdit, EditNewest, Labels, MotionStep };

// A chart at the main window's size and font, with the motion's ranges.
std::unique_ptr<TPlotChart> MakeChart() {
    auto chart = DesignedChart();
    chart->SetRangeLoX(-12);
    chart->SetRangeHiX(12);
    chart->SetRangeLoY(-12);
    chart->SetRangeHiY(12);
    return chart;
}

// A chart under one pattern: the changes of each step and the redraw.
class Workload {
public:
    Workload(Pattern pattern, long items) : pattern_(pattern), chart_(MakeChart()) {
        if (pattern_ == MotionStep)
            BuildScene();
        while (static_cast<long>(chart_->ItemCount()) < items)
            Append();
        chart_->Redraw(); // the one-off cost of taking the list in
        for (int i = 0; i < 20; ++i)
            Step(); // and of the layer settling on the pattern
        length_ = chart_->ItemCount();
    }

    void Step() {
        switch (pattern_) {
        case AppendThenEdit:
            Append();
            chart_->LastItem().SetColor(step_ % 2 == 0 ? clRed : clBlack);
            break;
        case EditNewest:
            if (step_ % 5 == 0)
                chart_->LastItem().SetColor(step_ % 2 == 0 ? clRed : clBlack);
            Append();
            break;
        case Labels:
            Append();
            break;
        case MotionStep:
            MoveScene();
            Append();
            break;
        }
        chart_->Redraw();
    }

    // Drops what the steps appended, so that the list keeps its length.
    void Trim() {
        while (chart_->ItemCount() > length_)
            chart_->DropLastItem();
        chart_->Redraw();
    }

    std::size_t Length() const { return length_; }

private:
    // A path that sweeps the plotting area over and over in short steps.
    static double PathX(long step) { return 10 * std::sin(0.05 * static_cast<double>(step)); }
    static double PathY(long step) { return 10 * std::sin(0.0655 * static_cast<double>(step)); }

    void Append() {
        ++step_;
        if (pattern_ == Labels && step_ % 10 == 0) {
            chart_->SetDataColor(clBlack);
            chart_->AddTextItem(PathX(step_), PathY(step_), 8, QString::number(step_));
            return;
        }
        chart_->SetDataColor(clRed);
        chart_->SetPenStyle(psDot);
        chart_->AddLineItem(PathX(step_ - 1), PathY(step_ - 1), PathX(step_), PathY(step_));
        chart_->SetPenStyle(psSolid);
    }

    void BuildScene() {
        chart_->SetDataColor(clRed);
        const auto keep = [this] { handles_.push_back(chart_->LastItem()); };
        for (std::uint8_t code : {MarkCode::FilledCircle, MarkCode::OpenCircle, MarkCode::Hidden}) {
            chart_->AddMarkItem(0, 0, code);
            keep();
        }
        chart_->AddTextItem(9.7, 0.3, 8, QStringLiteral("X'"));
        keep();
        chart_->AddLineItem(0, 0, 24, 0);
        keep();
        chart_->AddTextItem(0.3, 9.7, 8, QStringLiteral("Y'"));
        keep();
        chart_->AddLineItem(0, 0, 0, 24);
        keep();
    }

    // The marks follow the point and the frame's axes and labels turn.
    void MoveScene() {
        const double angle = 0.01 * static_cast<double>(step_);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        for (std::size_t mark = 0; mark < 3; ++mark)
            Handle(mark).SetPoint1(PathX(step_), PathY(step_));
        Handle(3).SetPoint1(9.7 * c - 0.3 * s, 9.7 * s + 0.3 * c);
        Handle(4).SetPoint2(24 * c, 24 * s);
        Handle(5).SetPoint1(0.3 * c - 9.7 * s, 0.3 * s + 9.7 * c);
        Handle(6).SetPoint2(-24 * s, 24 * c);
    }

    ChartItemHandle Handle(std::size_t place) { return handles_.at(place); }

    Pattern pattern_;
    std::unique_ptr<TPlotChart> chart_;
    std::vector<ChartItemHandle> handles_;
    long step_ = 0;
    std::size_t length_ = 0;
};

void ChartEditPatterns(benchmark::State& state) {
    Workload workload(static_cast<Pattern>(state.range(0)), state.range(1));
    constexpr long Batch = 50;
    long steps = 0;
    for (auto _ : state) {
        workload.Step();
        if (++steps % Batch == 0) {
            state.PauseTiming();
            workload.Trim();
            state.ResumeTiming();
        }
    }
    state.counters["items"] = static_cast<double>(workload.Length());
}
BENCHMARK(ChartEditPatterns)
    ->ArgsProduct({{AppendThenEdit, EditNewest, Labels, MotionStep}, {1000, 10000, 100000}})
    ->ArgNames({"pattern", "items"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
