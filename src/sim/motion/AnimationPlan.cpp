#include "AnimationPlan.h"

#include <cmath>

std::int64_t AnimationPlan::Frames() const {
    if (!(fps > 0) || !(speed > 0) || !std::isfinite(speed) || !std::isfinite(end) || end < 0)
        return 0;
    // An end on a frame's instant counts, however it was rounded on the way.
    const double last = std::floor(end * fps / speed + 1e-9);
    if (!(last < static_cast<double>(MostFrames)))
        return MostFrames + 1;
    return static_cast<std::int64_t>(last) + 1;
}

double AnimationPlan::TimeOf(std::int64_t frame) const {
    return static_cast<double>(frame) / fps * speed;
}

int AnimationPlan::DelayOf(std::int64_t frame) const {
    // Each frame until the next one's instant in hundredths, rounded: at 25
    // fps every delay is 4, at 50 fps 2, at 10 fps 10, and at any other rate
    // the delays keep the whole in step with the clock.
    const auto at = [this](std::int64_t k) {
        return std::llround(static_cast<double>(k) * 100.0 / fps);
    };
    return static_cast<int>(at(frame + 1) - at(frame));
}
