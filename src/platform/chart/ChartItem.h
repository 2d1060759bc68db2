#pragma once

#include "ChartTypes.h"

#include <QString>

#include <cstdint>

// One record of the chart's display list. Programs read it freely but change it
// only through a ChartItemHandle, so the chart hears of every edit.
struct ChartItem {
    static constexpr int MaxTextLength = 15;

    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
    QString Text; // null for everything but text items: no heap block per trace segment
    TColor Color = clBlack;
    std::int32_t TextSize = 8;
    TPenStyle PenStyle = psSolid;
    std::uint8_t LineWidth = 1;
    std::uint8_t Layer = 0;
    std::uint8_t Kind = 0;
    std::uint8_t MarkCode = 0;
};
