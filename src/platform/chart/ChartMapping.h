#pragma once

#include "ChartGeometry.h"

#include <optional>

// Data coordinates at and beyond which a point maps more than a pixel outside
// a rectangle of pixels: x <= left maps left of it, x >= right right of it,
// y >= above over it and y <= below under it. A side that could not be placed
// is NaN, which no coordinate passes.
struct DataBounds {
    double left, right, below, above;

    // Whether both ends of a line lie beyond the same side, so that none of
    // its pixels reaches the rectangle.
    bool BothBeyond(double x1, double y1, double x2, double y2) const {
        return (x1 <= left && x2 <= left) || (x1 >= right && x2 >= right) ||
               (y1 >= above && y2 >= above) || (y1 <= below && y2 <= below);
    }
};

// Data units to pixels of the control. The range ends fall on the plotting
// area's border lines, so the area spans w + 1 columns for w = width - rims.
// Positions are worked out in extended precision, which holds any double
// coordinate times any control size without overflow; they become integers
// only once they are known to be near the control.
class ChartMapping {
public:
    ChartMapping(int width, int height, ChartRims rims, ChartRanges ranges);

    // Border lines of the plotting area, the range ends.
    PixelRect Area() const { return area_; }
    // False when a span is not a positive finite number: nothing maps then.
    bool Valid() const { return valid_; }
    ChartRanges Ranges() const { return ranges_; }

    long double ColumnF(double x) const;
    long double RowF(double y) const;
    // The inverse: the data coordinate at a column or a row, fractional ones
    // and those beyond the area included. Meaningful only while Valid().
    long double XAtColumn(long double column) const;
    long double YAtRow(long double row) const;

    // The bounds beyond `pixels`. Each is checked through ColumnF or RowF,
    // which never go back as the coordinate grows, so comparing data
    // coordinates with it settles where a point maps; a side whose ranges
    // are too fine for their size to place it gets none.
    DataBounds BoundsBeyond(PixelRect pixels) const;

    // The nearest pixel, an exact half to the even neighbour; none when the
    // position is not finite or lies beyond `reach` pixels of the area.
    std::optional<int> Column(double x, int reach = 1 << 20) const;
    std::optional<int> Row(double y, int reach = 1 << 20) const;

private:
    PixelRect area_;
    ChartRanges ranges_;
    long double spanX_;
    long double spanY_;
    bool valid_;
};

// Rounds to the nearest integer, halves to even, when the value lies within
// [low, high]; none otherwise (NaN included).
std::optional<int> RoundToPixel(long double value, int low, int high);
