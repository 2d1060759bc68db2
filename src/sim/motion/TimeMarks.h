#pragma once

#include "RunState.h"

#include <span>

// Marks on the trace at every whole second, numbered, the same numbers in
// both frames, so that a class can pair the instants: "at 3 s the point was
// here in Oxy and there in O'x'y'".
class TimeMarks {
public:
    // Every how many seconds a mark is numbered, the seconds it divides,
    // so that no two numbers come closer than `gap` pixels, wherever the
    // path takes them: 1, 2, 5, 10, 20, 50 and so on. `seconds` and
    // `pixels` are the marks in view, in order.
    static int LabelEvery(std::span<const int> seconds, std::span<const Vector2> pixels,
                          double gap);
    // How far apart the numbers of marks up to second `last` must stand, in
    // pixels, for numbers of `points` at the chart's 96 pixels an inch: as
    // far as the widest is wide, and never less than two digits' room.
    static double Gap(int last, double points);
    // The step of the run at whole second `second`.
    static std::int64_t StepOf(int second, double stepSeconds);
};
