#pragma once

#include <cstdint>

// Which instants of the run an animation shows: frame k at k / fps seconds
// of the animation, that is k / fps × speed seconds of the run, from 0 to the
// last instant chosen. A GIF holds each frame for whole hundredths of a
// second, laid so that they add up to the animation's own time.
struct AnimationPlan {
    // More frames than this would be an animation no slide needs and no
    // disk wants: the choice is refused.
    static constexpr std::int64_t MostFrames = 30000;

    int fps = 25;
    double speed = 1.0; // seconds of the run to a second of the animation
    double end = 0.0;   // the run's last instant shown

    // The frames from 0 to the last at or before `end`; none when nothing
    // is a number or the speed is not positive.
    std::int64_t Frames() const;
    // Whether it has frames, and no more than the most.
    bool Fits() const { return Frames() > 0 && Frames() <= MostFrames; }
    double TimeOf(std::int64_t frame) const;
    // How long the frame is shown, in hundredths of a second.
    int DelayOf(std::int64_t frame) const;
};
