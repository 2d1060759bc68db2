#include "TimeMarks.h"

#include <cmath>

namespace {

// Whether numbering the marks of the seconds `every` divides keeps the
// numbers `gap` apart.
bool FarEnough(std::span<const int> seconds, std::span<const Vector2> pixels, double gap,
               int every) {
    const Vector2* before = nullptr;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        if (seconds[i] % every != 0)
            continue;
        if (before != nullptr && std::hypot(pixels[i].x - before->x, pixels[i].y - before->y) < gap)
            return false;
        before = &pixels[i];
    }
    return true;
}

} // namespace

int TimeMarks::LabelEvery(std::span<const int> seconds, std::span<const Vector2> pixels,
                          double gap) {
    const int last = seconds.empty() ? 0 : seconds.back();
    constexpr int steps[] = {1, 2, 5};
    for (int decade = 1;; decade *= 10) {
        for (const int step : steps) {
            const int every = step * decade;
            // Past the last second nothing is numbered, and nothing crowds.
            if (every > last || FarEnough(seconds, pixels, gap, every))
                return every;
        }
    }
}

std::int64_t TimeMarks::StepOf(int second, double stepSeconds) {
    return std::llround(second / stepSeconds);
}
