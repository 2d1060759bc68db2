#pragma once

#include "ChartGeometry.h"

#include <cstdint>
#include <vector>

// The cells of a mark symbol, seven pixels across, centred on (cx, cy): the
// top-left pixel of each painted cell, cells `scale` pixels square. Codes
// without a symbol, the hidden code among them, give no cells.
std::vector<Pixel> MarkPixels(std::uint8_t code, int cx, int cy, int scale = 1);
