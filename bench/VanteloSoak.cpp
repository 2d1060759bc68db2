// A long lesson without a display: the moving point shown, the start values,
// a million timer steps through the main window's handler. Prints the step
// time at the start and at the end, and the peak memory.
//
//   vantelo-soak [steps]

#include "TApplication.h"
#include "TForm1.h"
#include "TPlotChart.h"

#include <QApplication>
#include <QCheckBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// Calls the handler directly with no event loop running, so the mean holds neither the timer's
// waiting nor any queued painting. Steps must be above zero, as the total is divided by it.
double MeanStepMicroseconds(TForm1& form, int steps) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        form.Timer1Timer(nullptr);
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / steps;
}

// The process's high-water mark, which Linux gives in kilobytes. It never falls, so an early
// figure has to be read before the later steps run.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while being constructed; a
    // platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    const long steps = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
    constexpr int Sample = 1000;
    // The first and last samples must not overlap. Text that is no number reads as 0 and is
    // refused here too.
    if (steps < 2 * Sample) {
        std::fprintf(stderr, "vantelo-soak: at least %d steps\n", 2 * Sample);
        return 2;
    }

    TApplication application;
    application.SetTitle(QStringLiteral("Vantelo"));
    TForm1 form(application);
    form.CheckBox1->click();

    const double first = MeanStepMicroseconds(form, Sample);
    const long peakEarly = PeakKilobytes();
    // Leaves room for the last sample: 1,000,000 steps make 998 batches here, between the two
    // timed ones.
    for (long done = Sample; done < steps - Sample; done += Sample) {
        MeanStepMicroseconds(form, Sample);
        if (done % 100000 == 0)
            std::fprintf(stderr, "%ld steps\n", done);
    }
    const double last = MeanStepMicroseconds(form, Sample);

    std::printf("steps:                 %ld\n", steps);
    // The scene's own seven items are not part of the trace.
    std::printf("trace items:           %zu\n", form.PlotChart1->ItemCount() - 7);
    std::printf("simulated time:        %.1f s\n", form.Snapshot().time);
    std::printf("step, first %d:      %.1f us\n", Sample, first);
    std::printf("step, last %d:       %.1f us\n", Sample, last);
    std::printf("peak memory:           %.1f MiB (after the first %d steps: %.1f MiB)\n",
                PeakKilobytes() / 1024.0, Sample, peakEarly / 1024.0);
    return 0;
}
