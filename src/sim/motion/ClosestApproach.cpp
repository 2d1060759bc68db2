#include "ClosestApproach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

using Real = long double;

// The ball and the catcher at one instant, and how the gap between them
// changes: its derivative's part along the gap is half the derivative of
// the squared distance.
struct Gap {
    Real dx, dy;   // ball minus catcher
    Real ddx, ddy; // its rate of change
    Real cx, cy;   // the catcher
    Real Distance() const { return std::sqrt(dx * dx + dy * dy); }
    Real Closing() const { return dx * ddx + dy * ddy; }
};

// The squared distance and how it closes, in doubles: enough to bracket,
// and several times quicker than the refining's arithmetic.
struct Sample {
    double squared;
    double closing;
};

class Throw {
public:
    Throw(const MotionParameters& m, Vector2 catcher)
        : x0_(m.x0), y0_(m.y0), vx_(m.vx), vy_(m.vy), omega_(m.omega), cx_(catcher.x),
          cy_(catcher.y), motion_(m), catcher_(catcher) {}

    Gap At(Real t) const {
        const Real cosine = std::cos(omega_ * t);
        const Real sine = std::sin(omega_ * t);
        const Real cx = cx_ * cosine - cy_ * sine;
        const Real cy = cx_ * sine + cy_ * cosine;
        return {
            x0_ + vx_ * t - cx, y0_ + vy_ * t - cy, vx_ + omega_ * cy, vy_ - omega_ * cx, cx, cy};
    }
    // The same in doubles, with the disc's turn given.
    Sample Quick(double t, double cosine, double sine) const {
        const MotionParameters& m = motion_;
        const double cx = catcher_.x * cosine - catcher_.y * sine;
        const double cy = catcher_.x * sine + catcher_.y * cosine;
        const double dx = m.x0 + m.vx * t - cx;
        const double dy = m.y0 + m.vy * t - cy;
        return {dx * dx + dy * dy, dx * (m.vx + m.omega * cy) + dy * (m.vy - m.omega * cx)};
    }
    Real Omega() const { return omega_; }
    // The fastest the gap can change.
    Real Speed() const { return std::hypot(vx_, vy_) + std::fabs(omega_) * std::hypot(cx_, cy_); }

private:
    Real x0_, y0_, vx_, vy_, omega_, cx_, cy_;
    MotionParameters motion_;
    Vector2 catcher_;
};

// The instant in [a, b] where `above` turns from false to true, halving
// until the halves no longer differ.
template <typename Above> Real Bisect(Real a, Real b, Above above) {
    for (int i = 0; i < 200; ++i) {
        const Real middle = a + (b - a) / 2;
        if (middle <= a || middle >= b)
            break;
        (above(middle) ? b : a) = middle;
    }
    return b;
}

bool Finite(const MotionParameters& m, Vector2 c, double radius) {
    for (const double value : {m.x0, m.y0, m.vx, m.vy, m.omega, c.x, c.y, radius})
        if (!std::isfinite(value))
            return false;
    return true;
}

// A stretch of the grid where the distance stops falling and starts
// rising, so a minimum lies in it; and the smaller squared distance at its ends.
struct Cell {
    Real a, b;
    double low2;
};

// Only so many cells are refined: on a disc turning faster than the grid
// can follow, every cell could hold the closest.
constexpr std::size_t MostRefined = 32;
// A catch may come after many passes near the ring that miss it, each looked
// at in doubles before any is refined; so many bound the memory and the time.
constexpr std::size_t MostCatchable = 4096;

// The cells worth refining, however many the grid has: the earliest that
// may hold a catch, in time order; the lowest, for the closest miss; and the
// earliest that may come as close as the closest, in time order, for the
// first of equally close passes, which on a fast disc may be any of dozens
// alike.
class Cells {
public:
    Cells(Real slack, double radius) : slack_(slack), radius_(radius) {}

    // `closest` is the smallest distance sampled so far: no cell whose
    // nearest lies beyond it can come as close as the closest pass.
    void Add(const Cell& cell, Real closest) {
        if (catchable_.size() < MostCatchable && Low(cell) <= radius_)
            catchable_.push_back(cell);
        if (asClose_.size() < MostCatchable && Low(cell) <= Tie(closest))
            asClose_.push_back(cell);
        // A heap with the highest of the lowest on top.
        if (lowest_.size() == MostRefined && cell.low2 >= lowest_.front().low2)
            return;
        if (lowest_.size() == MostRefined) {
            std::pop_heap(lowest_.begin(), lowest_.end(), LowerThan);
            lowest_.pop_back();
        }
        lowest_.push_back(cell);
        std::push_heap(lowest_.begin(), lowest_.end(), LowerThan);
    }
    const std::vector<Cell>& Catchable() const { return catchable_; }
    const std::vector<Cell>& Lowest() const { return lowest_; }
    const std::vector<Cell>& AsClose() const { return asClose_; }
    // The nearest the gap can come within the cell.
    Real Low(const Cell& cell) const { return std::sqrt(static_cast<Real>(cell.low2)) - slack_; }
    // Distances as close as `distance`, to a billionth.
    static Real Tie(Real distance) { return distance + 1e-9L * std::max<Real>(1, distance); }

private:
    static bool LowerThan(const Cell& a, const Cell& b) { return a.low2 < b.low2; }

    Real slack_;
    double radius_;
    std::vector<Cell> catchable_;
    std::vector<Cell> lowest_;
    std::vector<Cell> asClose_;
};

// A grid of at least 32 steps a turn of the disc, and of 64 over the run:
// between two minima of the distance lies a maximum, which the disc's turn
// puts about half a turn away. Nor does the gap move more than the hit
// radius in a step, however fast the ball or the catcher: a pass through
// the hit circle, or out of it, takes a step or more.
std::int64_t GridSteps(const Throw& ball, Real end, double radius) {
    constexpr std::int64_t Fewest = 64;
    constexpr std::int64_t Most = std::int64_t{1} << 21;
    const Real turns = std::fabs(ball.Omega()) * end / (2 * std::numbers::pi_v<Real>);
    const Real across = radius > 0 ? ball.Speed() * end / radius : 0;
    return static_cast<std::int64_t>(
        std::clamp<Real>(std::ceil(std::max(turns * 32, across)), Fewest, Most));
}

// What the grid shows of the run, from the instant the ball left the
// catcher's hands (none when it never did) on.
class Scan {
public:
    Scan(const Throw& ball, Real end, double radius, bool startsInside)
        : ball_(ball), steps_(GridSteps(ball, end, radius)), step_(end / static_cast<Real>(steps_)),
          radius_(radius),
          // Within a cell the gap moves at most this far from its nearer end.
          cells_(ball.Speed() * step_ / 2, radius) {
        if (!startsInside) {
            left_ = 0;
            back_ = true;
        }
        Walk();
    }

    std::optional<Real> Left() const { return left_; }
    const Cells& Found() const { return cells_; }
    // The smallest distance on the grid once the ball may come closer
    // again: from the start, or, for a ball that left the catcher's hands,
    // from when it first turns back towards the catcher. On its way out it
    // is never nearer than the hit radius, which is no approach.
    Real ClosestSampled() const { return std::sqrt(static_cast<Real>(closest2_)); }

private:
    void Walk() {
        const auto h = static_cast<double>(step_);
        const auto turnCos = static_cast<double>(std::cos(ball_.Omega() * step_));
        const auto turnSin = static_cast<double>(std::sin(ball_.Omega() * step_));
        // The disc's turn step by step, taken afresh now and then so that
        // the rounding of the repeated turns never grows.
        double cosine = 1, sine = 0;
        Sample before = ball_.Quick(0, 1, 0);
        if (back_)
            closest2_ = before.squared;
        for (std::int64_t k = 1; k <= steps_; ++k) {
            const double t = static_cast<double>(k) * h;
            if (k % 256 == 0) {
                cosine = static_cast<double>(std::cos(ball_.Omega() * t));
                sine = static_cast<double>(std::sin(ball_.Omega() * t));
            } else {
                const double c = cosine * turnCos - sine * turnSin;
                sine = sine * turnCos + cosine * turnSin;
                cosine = c;
            }
            const Sample now = ball_.Quick(t, cosine, sine);
            Take(t - h, t, before, now);
            before = now;
        }
    }

    void Take(double a, double b, Sample before, Sample now) {
        if (!left_) {
            if (now.squared > radius_ * radius_)
                left_ = Bisect(a, b, [&](Real s) { return ball_.At(s).Distance() > radius_; });
            return;
        }
        back_ = back_ || now.closing < 0;
        if (back_)
            closest2_ = std::min(closest2_, now.squared);
        if (before.closing < 0 && now.closing >= 0 && a >= *left_)
            cells_.Add({a, b, std::min(before.squared, now.squared)}, ClosestSampled());
    }

    const Throw& ball_;
    std::int64_t steps_;
    Real step_;
    double radius_;
    Cells cells_;
    std::optional<Real> left_;
    bool back_ = false; // the ball may come closer from here on
    double closest2_ = INFINITY;
};

// Refines the grid's cells to the instants of closest approach.
class Refining {
public:
    Refining(const Throw& ball, const Scan& scan, double radius)
        : ball_(ball), scan_(scan), radius_(radius) {}

    // The ball is caught at its first pass within the hit radius: the
    // earliest cell that holds one, in time order.
    std::optional<Real> FirstCatch() const {
        for (const Cell& cell : scan_.Found().Catchable()) {
            if (!MayComeWithin(cell, radius_))
                continue;
            const Real t = Closest(cell);
            if (ball_.At(t).Distance() <= radius_)
                return t;
        }
        return std::nullopt;
    }

    // A miss: by how much, the most promising cells first; the ends of the
    // run where the distance is smallest there. Of passes as close as the
    // closest, to a billionth, the first: the band tells of it the soonest.
    Real ClosestMiss(Real end, bool startsInside) const {
        struct Pass {
            Real time;
            Real distance;
        };
        std::vector<Pass> passes;
        const auto consider = [&](Real t) { passes.push_back({t, ball_.At(t).Distance()}); };
        if (!startsInside && ball_.At(0).Closing() >= 0)
            consider(0);
        if (ball_.At(end).Closing() < 0 && end > *scan_.Left())
            consider(end);
        for (const Cell& cell : scan_.Found().Lowest()) {
            if (scan_.Found().Low(cell) <= scan_.ClosestSampled())
                consider(Closest(cell));
        }
        // Never back: the nearest it came is where it left.
        if (passes.empty())
            return *scan_.Left();
        Real closest = passes.front().distance;
        for (const Pass& pass : passes)
            closest = std::min(closest, pass.distance);
        const Real tie = Cells::Tie(closest);
        Real first = end;
        for (const Pass& pass : passes)
            if (pass.distance <= tie)
                first = std::min(first, pass.time);
        // The lowest cells need not hold the first of the passes as close.
        for (const Cell& cell : scan_.Found().AsClose()) {
            if (cell.a >= first)
                break;
            if (scan_.Found().Low(cell) > tie || !MayComeWithin(cell, static_cast<double>(tie)))
                continue;
            if (const Real t = Closest(cell); ball_.At(t).Distance() <= tie)
                return std::min(first, t);
        }
        return first;
    }

private:
    // Whether the cell's closest may lie within `bound`, told in doubles:
    // on a fast disc most passes near the ring miss it, and the refining in
    // long doubles costs some sixty turns of the disc a cell.
    bool MayComeWithin(const Cell& cell, double bound) const {
        const auto omega = static_cast<double>(ball_.Omega());
        const auto gap = [&](double t) {
            return ball_.Quick(t, std::cos(omega * t), std::sin(omega * t));
        };
        const auto t = static_cast<double>(Bisect(
            cell.a, cell.b, [&](Real s) { return gap(static_cast<double>(s)).closing >= 0; }));
        const double nearest = std::sqrt(gap(t).squared);
        // Far wider than the doubles' error, so that no grazing catch is lost.
        return nearest <= bound * (1 + 1e-6) + 1e-9;
    }

    Real Closest(const Cell& cell) const {
        return Bisect(cell.a, cell.b, [&](Real s) { return ball_.At(s).Closing() >= 0; });
    }

    const Throw& ball_;
    const Scan& scan_;
    double radius_;
};

} // namespace

double ClosestApproach::End(const MotionParameters& m) {
    double end = Horizon;
    for (const auto& [p, v] : {std::pair{m.x0, m.vx}, std::pair{m.y0, m.vy}}) {
        if (std::fabs(p) > Reach)
            return 0.0;
        if (v != 0.0)
            end = std::min(end, ((v > 0 ? Reach : -Reach) - p) / v);
    }
    return std::max(end, 0.0);
}

std::optional<ClosestApproach::Result> ClosestApproach::Find(const MotionParameters& motion,
                                                             Vector2 catcher, double radius) {
    if (!Finite(motion, catcher, radius))
        return std::nullopt;
    const Throw ball(motion, catcher);
    const Real end = End(motion);
    const bool startsInside = ball.At(0).Distance() <= radius;
    const Scan scan(ball, end, radius, startsInside);
    if (!scan.Left())
        return std::nullopt; // the ball never left the catcher's hands
    const Refining refining(ball, scan, radius);
    std::optional<Real> when = refining.FirstCatch();
    if (!when)
        when = refining.ClosestMiss(end, startsInside);
    const Gap at = ball.At(*when);
    Result result;
    result.time = static_cast<double>(*when);
    result.distance = static_cast<double>(at.Distance());
    result.catcher = {static_cast<double>(at.cx), static_cast<double>(at.cy)};
    result.ball = {static_cast<double>(at.cx + at.dx), static_cast<double>(at.cy + at.dy)};
    result.hit = at.Distance() <= radius;
    // Places near the largest doubles give a distance beyond them.
    for (const double value :
         {result.distance, result.ball.x, result.ball.y, result.catcher.x, result.catcher.y})
        if (!std::isfinite(value))
            return std::nullopt;
    return result;
}
