#pragma once

#include "ArrowShape.h"

#include <span>
#include <vector>

// Where the labels of arrows drawn together go. Each label stands just beyond
// its arrow's tip, in line with the arrow. Arrows that coincide would print
// their labels into one blot, or a label over another arrow's head: such a
// label moves sideways from its own head, perpendicular to its arrow, a pixel
// at a time either way, nearest first, until it is clear of every label
// placed before it and of every other arrow's head. Where no place in reach
// is clear, it takes the least-covered one.
struct ArrowLabel {
    // The arrow as its pixels are: its tip and direction, and its head's cells
    // `scale` device pixels square (none for an arrow without a tip).
    const ArrowPixels* arrow = nullptr;
    int width = 0; // the label's box, in device pixels
    int height = 0;
};

class ArrowLabels {
public:
    // The labels' boxes in device pixels, in the order given; an arrow without
    // a tip gets an empty box. `gap` lies between a tip and its label.
    static std::vector<PixelRect> Place(std::span<const ArrowLabel> labels, int gap, int scale);

    // Where a label would stand with nothing else about: beyond the tip.
    static PixelRect BeyondTip(const ArrowLabel& label, int gap, int scale);
    // The box around a head's cells; empty for none.
    static PixelRect HeadBox(const ArrowPixels& arrow, int scale);
    // Pixels two boxes share.
    static long long Overlap(const PixelRect& a, const PixelRect& b);
};
