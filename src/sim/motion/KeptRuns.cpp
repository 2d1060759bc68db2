#include "KeptRuns.h"

#include "NumberText.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

void KeptRuns::Keep(const Run& run) {
    if (!(run.seconds > 0))
        return;
    if (runs_.size() == Most)
        runs_.erase(runs_.begin());
    Run kept = run;
    kept.shade = 0;
    while (std::ranges::any_of(runs_, [&](const Run& other) { return other.shade == kept.shade; }))
        ++kept.shade;
    runs_.push_back(kept);
}

std::vector<Vector2> KeptRuns::Path(const Run& run, Observer observer, double stepSeconds) {
    const auto at = [&](double time) { return MotionIn(run.motion, observer, time).place; };
    if (observer == Observer::Inertial)
        return {at(0), at(run.seconds)};
    // A turning frame bends the path: the steps' own points, as the run drew them.
    const auto steps = static_cast<std::int64_t>(std::floor(run.seconds / stepSeconds + 1e-9));
    std::vector<Vector2> path;
    path.reserve(static_cast<std::size_t>(steps) + 2);
    for (std::int64_t k = 0; k <= steps; ++k)
        path.push_back(at(static_cast<double>(k) * stepSeconds));
    if (static_cast<double>(steps) * stepSeconds < run.seconds - 1e-9)
        path.push_back(at(run.seconds));
    return path;
}

QString KeptRuns::Difference(const MotionParameters& kept, const MotionParameters& present) {
    // Written as a Polish reader writes numbers, as the fields do not, and
    // with every digit it has: a kept run differs from the present one, and
    // its legend must not read as the present value or as neither.
    const QLocale polish = PolishNumbers();
    const struct {
        const char16_t* name;
        double kept;
        double present;
    } values[] = {{u"Xo", kept.x0, present.x0},
                  {u"Yo", kept.y0, present.y0},
                  {u"Vx", kept.vx, present.vx},
                  {u"Vy", kept.vy, present.vy},
                  {u"ω", kept.omega, present.omega}};
    QStringList differences;
    for (const auto& value : values) {
        if (value.kept != value.present) {
            differences << QStringLiteral("%1 = %2").arg(
                QString::fromUtf16(value.name),
                polish.toString(value.kept, 'g', QLocale::FloatingPointShortest));
        }
    }
    return differences.isEmpty() ? QStringLiteral("bez zmian") : differences.join(u", ");
}
