#pragma once

#include "PixelLine.h"

#include <cstdint>
#include <vector>

// The pixels of a mark symbol centred on (cx, cy), limited to `clip`. Codes
// without a symbol, the hidden code among them, give no pixels.
std::vector<Pixel> MarkPixels(std::uint8_t code, int cx, int cy, PixelRect clip);
