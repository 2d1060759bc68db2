#pragma once

#include "ChartGeometry.h"

#include <optional>
#include <vector>

// An arrow from a tail to a tip, both in (fractional) device pixels: a shaft
// two pixels wide (or wider where asked) and a filled head nine pixels long
// and seven wide at the tip, in pixels of the chart's layout. On a dense
// screen the head is built from cells `scale` device pixels square, as marks
// are, so it keeps its shape exactly; the shaft is drawn at the device's
// resolution like any line.
struct ArrowPixels {
    static constexpr int HeadLength = 9;
    static constexpr int HeadWidth = 7;
    static constexpr int ShaftWidth = 2;

    // Top-left pixels of the shaft's squares, the shaft's width x scale across.
    std::vector<Pixel> shaft;
    // Top-left pixels of the head's cells, scale across.
    std::vector<Pixel> head;
    // The tip's pixel and the arrow's direction (a unit vector), where the
    // arrow has a length: a label goes just beyond the tip.
    std::optional<Pixel> tip;
    long double directionX = 0.0L;
    long double directionY = 0.0L;
};

// The pixels of the arrow within `clip`, its shaft `shaftWidth` layout
// pixels across. Tail and tip are rounded as marks are. An arrow shorter than
// its head is the head alone, shrunk to its length; one whose ends share a
// pixel (or are not finite) is nothing.
ArrowPixels ArrowShape(long double tailX, long double tailY, long double tipX, long double tipY,
                       PixelRect clip, int scale = 1, int shaftWidth = ArrowPixels::ShaftWidth);
