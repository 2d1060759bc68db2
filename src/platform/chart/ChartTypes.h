#pragma once

#include <cstdint>

// Value types shared by the chart control and the code that feeds it.

// A colour as 0xAARRGGBB, the form the raster picture stores, so no conversion
// happens between the item and the pixel.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0xFF000000u;
inline constexpr TColor clWhite = 0xFFFFFFFFu;
inline constexpr TColor clRed = 0xFFFF0000u;

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

enum TXAxisPos : std::uint8_t { xapBottom, xapTop };
enum TYAxisPos : std::uint8_t { yapLeft, yapRight };

enum TTextAlignment : std::uint8_t { taLeftJustify, taCenter, taRightJustify };
enum TTextBkStyle : std::uint8_t { tbClear, tbOpaque };

enum TCrossHairMode : std::uint8_t { chOff, chHoriz, chVert, chBoth };

// Item kinds of the display list. The numbers are the ones programs store.
namespace ItemKind {
inline constexpr std::uint8_t Mark = 1;
inline constexpr std::uint8_t Line = 2;
inline constexpr std::uint8_t Ellipse = 3; // the outline filling the box of its two points
inline constexpr std::uint8_t Rectangle = 4;
inline constexpr std::uint8_t FramedBar = 5;
inline constexpr std::uint8_t Text = 7;
inline constexpr std::uint8_t Arrow = 14;

// Kinds whose X2/Y2 hold a second point rather than nothing or a text.
constexpr bool HasSecondPoint(std::uint8_t kind) {
    return kind == Line || kind == Ellipse || kind == Rectangle || kind == FramedBar ||
           kind == Arrow;
}
} // namespace ItemKind

// Mark codes the chart draws; every other code draws nothing.
namespace MarkCode {
inline constexpr std::uint8_t OpenCircle = 17;
inline constexpr std::uint8_t FilledCircle = 24;
inline constexpr std::uint8_t Hidden = 48;
} // namespace MarkCode

struct TCrossHair {
    TCrossHairMode Mode = chOff;
    TColor Color = clBlack;
    TPenStyle LineType = psSolid;
    std::uint8_t LineWid = 1;
    double PosX = 0.0;
    double PosY = 0.0;
    bool operator==(const TCrossHair&) const = default;
};
