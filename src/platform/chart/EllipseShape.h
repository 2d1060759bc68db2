#pragma once

#include "ChartGeometry.h"

#include <vector>

// The outline of an ellipse with its axes along the picture's, given by the
// box it fills in pixel coordinates (a pixel's centre at whole numbers):
// every pixel of `clip` whose centre lies within `width` / 2 of the ellipse,
// as at most two spans a row, top to bottom and left to right, so that an
// outline far larger than the picture costs no more than the picture's rows.
std::vector<PixelSpan> EllipseSpans(long double left, long double top, long double right,
                                    long double bottom, int width, PixelRect clip);
