#include "ItemMotion.h"

#include "ChartTypes.h"
#include "FloatChecks.h"

#include <cmath>

using FloatChecks::Store;

// Coordinates are stored one by one, x before y and the first point before
// the second, so a fault leaves the item as far as it got.

void TranslateItem(const ChartItemHandle& item, long double dx, long double dy) {
    item.SetPoint1(Store(item->X1 + dx), item->Y1);
    item.SetPoint1(item->X1, Store(item->Y1 + dy));
    if (ItemKind::HasSecondPoint(item->Kind)) {
        item.SetPoint2(Store(item->X2 + dx), item->Y2);
        item.SetPoint2(item->X2, Store(item->Y2 + dy));
    }
}

RotatedPoint Rotate(double x, double y, long double cosine, long double sine) {
    return {Store(cosine * x - sine * y), Store(sine * x + cosine * y)};
}

namespace {

// Turns one point given by its setter, both coordinates from the old ones.
template <class Setter>
void RotatePoint(double x, double y, long double c, long double s, Setter set) {
    const double turnedX = Store(c * x - s * y);
    set(turnedX, y);
    set(turnedX, Store(s * x + c * y));
}

} // namespace

void RotateItem(const ChartItemHandle& item, long double angle) {
    const long double c = std::cos(angle);
    const long double s = std::sin(angle);
    RotatePoint(item->X1, item->Y1, c, s, [&](double x, double y) { item.SetPoint1(x, y); });
    if (ItemKind::HasSecondPoint(item->Kind))
        RotatePoint(item->X2, item->Y2, c, s, [&](double x, double y) { item.SetPoint2(x, y); });
}
