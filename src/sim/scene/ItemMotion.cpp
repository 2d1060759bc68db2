#include "ItemMotion.h"

#include "ChartTypes.h"
#include "FloatChecks.h"

#include <cmath>

using FloatChecks::Store;

// Coordinates are stored one by one, x before y and the first point before
// the second, so a fault leaves the item as far as it got. A chart's item is
// worked on as a copy and given back whole or as far as the work got.

namespace {

template <class Work> void OnCopy(const ChartItemHandle& item, Work work) {
    ChartItem copy = *item;
    const auto giveBack = [&] {
        item.SetPoint1(copy.X1, copy.Y1);
        if (ItemKind::HasSecondPoint(copy.Kind))
            item.SetPoint2(copy.X2, copy.Y2);
    };
    try {
        work(copy);
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

} // namespace

void TranslateItem(ChartItem& item, long double dx, long double dy) {
    item.X1 = Store(item.X1 + dx);
    item.Y1 = Store(item.Y1 + dy);
    if (ItemKind::HasSecondPoint(item.Kind)) {
        item.X2 = Store(item.X2 + dx);
        item.Y2 = Store(item.Y2 + dy);
    }
}

void TranslateItem(const ChartItemHandle& item, long double dx, long double dy) {
    OnCopy(item, [&](ChartItem& copy) { TranslateItem(copy, dx, dy); });
}

CosineSine CosSin(long double angle) {
#if defined(__GLIBC__)
    CosineSine result{};
    sincosl(angle, &result.sine, &result.cosine);
    return result;
#else
    return {std::cos(angle), std::sin(angle)};
#endif
}

RotatedPoint Rotate(double x, double y, long double cosine, long double sine) {
    return {Store(cosine * x - sine * y), Store(sine * x + cosine * y)};
}

namespace {

// Turns one point, both coordinates from the old ones.
void RotatePoint(double& x, double& y, long double c, long double s) {
    const double oldX = x;
    x = Store(c * oldX - s * y);
    y = Store(s * oldX + c * y);
}

} // namespace

void RotateItem(ChartItem& item, long double cosine, long double sine) {
    RotatePoint(item.X1, item.Y1, cosine, sine);
    if (ItemKind::HasSecondPoint(item.Kind))
        RotatePoint(item.X2, item.Y2, cosine, sine);
}

void RotateItem(const ChartItemHandle& item, long double angle) {
    const CosineSine turn = CosSin(angle);
    OnCopy(item, [&](ChartItem& copy) { RotateItem(copy, turn.cosine, turn.sine); });
}
