#pragma once

#include "ChartItemHandle.h"

// The two ways the scene's items move. Both work in extended precision and
// store doubles; a result beyond the doubles raises EOverflow before the item
// changes.

// Moves the item by (dx, dy): its first point, and its second for the kinds
// that have one.
void TranslateItem(const ChartItemHandle& item, long double dx, long double dy);
// The same on an item held apart from a chart.
void TranslateItem(ChartItem& item, long double dx, long double dy);

// Turns the item about the origin by `angle` radians, counter-clockwise on a
// chart whose y axis points up; both points, for the kinds that have two.
void RotateItem(const ChartItemHandle& item, long double angle);
// The same on an item held apart from a chart, by the angle whose cosine and
// sine are given.
void RotateItem(ChartItem& item, long double cosine, long double sine);

// The cosine and sine of an angle, the same bits as std::cos and std::sin
// give. A frame seen from the other one turns by omega * t, which grows with
// the run; reducing so large an angle costs more than the rest of a step, and
// this reduces it once for both.
struct CosineSine {
    long double cosine;
    long double sine;
};
CosineSine CosSin(long double angle);

// (x, y) turned about the origin by the angle whose cosine and sine are given.
struct RotatedPoint {
    double x;
    double y;
};
RotatedPoint Rotate(double x, double y, long double cosine, long double sine);
