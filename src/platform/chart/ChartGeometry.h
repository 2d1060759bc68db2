#pragma once

// The chart's plain geometry: pixels, pixel rectangles, the rims around the
// plotting area and the data ranges it spans.

// The nearest integer, an exact half to the even neighbour, as nearbyint
// rounds in the default mode, without its cost of saving and restoring the
// floating-point state on every call. For |value| < 2^62.
inline long long RoundHalfEven(long double value) {
    auto whole = static_cast<long long>(value);
    if (static_cast<long double>(whole) > value)
        --whole; // the floor of a negative value
    const long double fraction = value - static_cast<long double>(whole); // exact
    if (fraction > 0.5L || (fraction == 0.5L && whole % 2 != 0))
        ++whole;
    return whole;
}

struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
};

// A run of pixels along one row, from `left` to `right` inclusive.
struct PixelSpan {
    int y = 0;
    int left = 0;
    int right = -1;
    bool operator==(const PixelSpan&) const = default;
};

// Inclusive pixel rectangle.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const PixelRect&) const = default;
};

// The square block each pixel of a line `width` layout pixels wide paints,
// `scale` device pixels to one of the layout: `size` device pixels a side,
// starting `before` up and left of the pixel, so the line stays centred.
struct LineBlock {
    int size = 1;
    int before = 0;
};
inline LineBlock BlockOf(int width, int scale) {
    const int wide = width > 1 ? width : 1;
    return {wide * scale, (wide - 1) / 2 * scale};
}

struct ChartRims {
    int left = 35;
    int right = 15;
    int top = 32;
    int bottom = 32;
    bool operator==(const ChartRims&) const = default;
};

// The rims in device pixels, `scale` of them to a pixel of the layout.
inline ChartRims Scaled(ChartRims rims, int scale) {
    return {rims.left * scale, rims.right * scale, rims.top * scale, rims.bottom * scale};
}

struct ChartRanges {
    double loX = 0.0;
    double hiX = 10.0;
    double loY = 0.0;
    double hiY = 10.0;
    bool operator==(const ChartRanges&) const = default;
};
