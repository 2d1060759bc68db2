// Makes the README's screenshot from the real window: the moving point shown,
// the observer in O'x'y', a few seconds into a run.
//   vantelo-screenshot <output.png> [seconds of running]

#include "XSession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace std::chrono_literals;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vantelo-screenshot <output.png> [seconds]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 3;
    XSession x;
    if (!x.Connected()) {
        std::fprintf(stderr, "vantelo-screenshot: no X display\n");
        return 1;
    }
    ChildProcess program(VANTELO_EXECUTABLE);
    const Window window = x.FindWindow("Vantelo", 10s);
    if (window == 0) {
        std::fprintf(stderr, "vantelo-screenshot: no window titled Vantelo\n");
        return 1;
    }
    Pause(300ms);
    x.Click(window, 659, 224); // "ruchomy punkt"
    x.Click(window, 660, 98);  // "w układzie O'x'y'"
    x.Click(window, 33, 18);   // Start
    Pause(std::chrono::seconds(seconds));
    const QImage shot = x.Grab(window);
    x.Close(window);
    if (program.Wait(10s) != 0 || shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "vantelo-screenshot: could not take the picture\n");
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
