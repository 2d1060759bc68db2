#include "TimeMarks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// Whether numbering the marks of the seconds `every` divides keeps every
// two numbers `gap` apart: neighbours on the path, and marks of later turns
// that come back over earlier ones. Each mark is looked up among those in
// its own and the eight cells of `gap` around it, so that a day's marks
// cost no more than their number.
bool FarEnough(std::span<const int> seconds, std::span<const Vector2> pixels, double gap,
               int every) {
    const auto cellOf = [gap](double pixel) {
        return static_cast<std::int64_t>(std::floor(pixel / gap));
    };
    const auto key = [](std::int64_t column, std::int64_t row) {
        return static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ULL ^
               static_cast<std::uint64_t>(row);
    };
    std::unordered_map<std::uint64_t, std::vector<Vector2>> cells;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        if (seconds[i] % every != 0)
            continue;
        const Vector2 at = pixels[i];
        if (!std::isfinite(at.x) || !std::isfinite(at.y))
            continue;
        const std::int64_t column = cellOf(at.x);
        const std::int64_t row = cellOf(at.y);
        for (std::int64_t dc = -1; dc <= 1; ++dc) {
            for (std::int64_t dr = -1; dr <= 1; ++dr) {
                const auto near = cells.find(key(column + dc, row + dr));
                if (near == cells.end())
                    continue;
                for (const Vector2 other : near->second)
                    if (std::hypot(at.x - other.x, at.y - other.y) < gap)
                        return false;
            }
        }
        cells[key(column, row)].push_back(at);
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

double TimeMarks::Gap(int last, double points) {
    int digits = 1;
    for (int rest = last; rest >= 10; rest /= 10)
        ++digits;
    // A digit is about as many pixels wide as the text has points, with the
    // space between two numbers; two digits and less take 2.2 times that,
    // about a line and a half of their height.
    return points * std::max(2.2, static_cast<double>(digits));
}

std::int64_t TimeMarks::StepOf(int second, double stepSeconds) {
    return std::llround(second / stepSeconds);
}
