#include "ItemMotion.h"

#include "ChartTypes.h"
#include "FloatChecks.h"

#include <cmath>

using FloatChecks::Store;

void TranslateItem(const ChartItemHandle& item, long double dx, long double dy) {
    const ChartItem& it = *item;
    const double x1 = Store(it.X1 + dx);
    const double y1 = Store(it.Y1 + dy);
    if (ItemKind::HasSecondPoint(it.Kind)) {
        const double x2 = Store(it.X2 + dx);
        const double y2 = Store(it.Y2 + dy);
        item.SetPoint2(x2, y2);
    }
    item.SetPoint1(x1, y1);
}

RotatedPoint Rotate(double x, double y, long double cosine, long double sine) {
    return {Store(cosine * x - sine * y), Store(sine * x + cosine * y)};
}

void RotateItem(const ChartItemHandle& item, long double angle) {
    const long double c = std::cos(angle);
    const long double s = std::sin(angle);
    const ChartItem& it = *item;
    const RotatedPoint first = Rotate(it.X1, it.Y1, c, s);
    if (ItemKind::HasSecondPoint(it.Kind)) {
        const RotatedPoint second = Rotate(it.X2, it.Y2, c, s);
        item.SetPoint2(second.x, second.y);
    }
    item.SetPoint1(first.x, first.y);
}
