/*
 * Records the moving point's path in the frame the observer is not in, then turns that record into
 * the observer's view as line segments. Reset fixes the motion and settings, Follow brings the
 * kept points up to a step, and SeenAt draws them. SeenAt needs the time last given to Follow,
 * because the free end of the line was recorded for that instant.
 */
#include "InkTrace.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

double Length(Vector2 v) {
    return std::hypot(v.x, v.y);
}

} // namespace

Vector2 InkTrace::Recorded(const MotionParameters& motion, Observer view, double time) {
    // Seen from Oxy, the disc records the O'x'y' place; seen from O'x'y',
    // the floor records the Oxy place.
    const Observer recorder = view == Observer::Inertial ? Observer::Rotating : Observer::Inertial;
    return MotionIn(motion, recorder, time).place;
}

double InkTrace::Angle(const MotionParameters& motion, Observer view, double time) {
    return view == Observer::Inertial ? motion.omega * time : -motion.omega * time;
}

void InkTrace::Reset(const MotionParameters& motion, Observer view, double stepSeconds,
                     double spacing, double reach) {
    motion_ = motion;
    view_ = view;
    stepSeconds_ = stepSeconds;
    spacing_ = spacing;
    reach_ = reach;
    kept_.clear();
    recorded_ = -1;
    skipped_ = false;
    gap_ = false;
    end_ = Recorded(motion, view, 0.0);
}

void InkTrace::Follow(std::int64_t step, double time) {
    if (step < recorded_) {
        // Back: the points kept up to the step stay; the steps after the
        // last of them are recorded again.
        while (!kept_.empty() && kept_.back().step > step)
            kept_.pop_back();
        // With steps 0, 5 and 9 kept, going back to 7 drops 9 and records 6 and 7 again, which
        // also rebuilds the two flags cleared here.
        recorded_ = kept_.empty() ? -1 : kept_.back().step;
        skipped_ = false;
        gap_ = false;
    }
    while (recorded_ < step)
        Record(++recorded_);
    end_ = Recorded(motion_, view_, time);
}

void InkTrace::Record(std::int64_t step) {
    const Vector2 place = Recorded(motion_, view_, static_cast<double>(step) * stepSeconds_);
    if (!Finite(place)) {
        // No ink where the numbers run out; it starts afresh after them.
        gap_ = true;
        // A skipped point from before the gap would otherwise be kept later, out of step order.
        skipped_ = false;
        return;
    }
    if (kept_.empty() || gap_) {
        Keep(step, place, false);
        gap_ = false;
        return;
    }
    const Kept& last = kept_.back();
    const bool beyond = Length(place) > reach_;
    if (beyond && Length(last.place) > reach_) {
        // Out of sight: remembered only to draw the way back in.
        skipped_ = true;
        lastSkipped_ = {step, place, true};
        return;
    }
    if (skipped_) {
        // The last point outside goes in first and unjoined, so the way back in is drawn but no
        // line cuts across from where the path went out.
        Keep(lastSkipped_.step, lastSkipped_.place, false);
        skipped_ = false;
        Keep(step, place, true);
        return;
    }
    const Vector2 gone{place.x - last.place.x, place.y - last.place.y};
    // The first point beyond reach is kept however close it is, so the line runs out of sight and
    // the next step can tell that it began outside.
    if (beyond || Length(gone) >= spacing_)
        Keep(step, place, true);
}

void InkTrace::Keep(std::int64_t step, Vector2 place, bool joined) {
    kept_.push_back({step, place, joined});
}

std::vector<InkTrace::Line> InkTrace::SeenAt(double time) const {
    std::vector<Line> lines;
    if (kept_.empty())
        return lines;
    const double angle = Angle(motion_, view_, time);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    if (!std::isfinite(c) || !std::isfinite(s))
        return lines;
    const auto seen = [&](Vector2 p) { return Vector2{c * p.x - s * p.y, s * p.x + c * p.y}; };
    lines.reserve(kept_.size());
    Vector2 before = seen(kept_.front().place);
    for (std::size_t i = 1; i < kept_.size(); ++i) {
        const Vector2 now = seen(kept_[i].place);
        if (kept_[i].joined && Finite(before) && Finite(now))
            lines.push_back({before, now});
        before = now;
    }
    const Vector2 end = seen(end_);
    // The stretch from the last kept point to the present place is drawn only while the path
    // between them is unbroken.
    if (Finite(before) && Finite(end) && !skipped_ && !gap_)
        lines.push_back({before, end});
    return lines;
}
