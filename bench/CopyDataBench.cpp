// Benchmarks of the lesson material passed on through the clipboard.
//
//   CopyData/<rows>          the path's table as the clipboard's text, from the
//                            closed form: 100,000 rows, and a day's run of
//                            864,000 (one row per 0.1 s tick)
//   PasteSettings/<chars>    reading a set-up line that is mostly one long
//                            number, the worst a pasted text can ask

#include "PathTable.h"
#include "SetupText.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void CopyData(benchmark::State& state) {
    const std::int64_t rows = state.range(0);
    const MotionParameters start{5, 0, 0, 2, 0.4};
    qsizetype characters = 0;
    for (auto _ : state) {
        const QString text = PathTable::Text(start, rows - 1, 0.1, QStringLiteral(","));
        characters = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["chars"] = static_cast<double>(characters);
}
BENCHMARK(CopyData)->Arg(100000)->Arg(864000)->Unit(benchmark::kMillisecond);

void PasteSettings(benchmark::State& state) {
    const QString line =
        QStringLiteral("Xo=5; Vx=") + QString(state.range(0), u'7') + QStringLiteral("; punkt=tak");
    const MotionSetup present;
    for (auto _ : state) {
        const SetupReading reading = SetupText::Parse(line, present);
        benchmark::DoNotOptimize(reading.error.constData());
    }
}
BENCHMARK(PasteSettings)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
