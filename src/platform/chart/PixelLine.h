#pragma once

#include "ChartGeometry.h"
#include "ChartTypes.h"

#include <vector>

// The pixels of a one-pixel line between two positions given in (fractional)
// pixel coordinates, limited to `clip`. The ends are rounded to the nearest
// pixel and the line runs from the first to the second, both ends included; a
// line whose ends share a pixel is that pixel. Pen styles other than solid
// leave their gaps out, counted from the first end in steps of `unit` pixels
// (the device pixels to a pen pixel on a dense screen).
//
// Ends far outside the clip (or infinite) are first cut back in floating point
// to a guard box around it, so no coordinate becomes an integer before it is
// known to be small, and the work is bounded by the clip's size, not by the
// line's length.
std::vector<Pixel> LinePixels(long double x0, long double y0, long double x1, long double y1,
                              PixelRect clip, TPenStyle style = psSolid, int unit = 1);
