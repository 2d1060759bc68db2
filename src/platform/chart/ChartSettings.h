#pragma once

#include "ChartItem.h"
#include "ChartMapping.h"
#include "ChartTypes.h"

#include <QString>

#include <memory>
#include <vector>

// A line of the legend: a short stroke in a curve's colour and its name.
struct ChartLegendEntry {
    TColor color = clBlack;
    QString text;
    bool operator==(const ChartLegendEntry&) const = default;
};

// Everything about a chart's look that is not an item. Plain data: the chart
// control owns one and the painter reads it.
struct ChartSettings {
    ChartRims rims;
    ChartRanges ranges;
    double minRangeX = 1e-10;
    double minRangeY = 1e-10;
    TXAxisPos xAxisPos = xapBottom;
    TYAxisPos yAxisPos = yapLeft;
    QString idAbscissa = QStringLiteral("X");
    QString idOrdinate = QStringLiteral("Y");
    bool shortTicksX = true;
    // The y scale's numbers of a thousand and more written with a common
    // factor beside the ordinate's name (ScaleTicks).
    bool commonFactorY = false;
    TColor chartColor = clWhite;
    TColor scaleColor = clBlack;
    TColor windColor = 0xFFF0F0F0u;
    TColor fontColor = clBlack;
    TTextAlignment textAlignment = taCenter;
    TTextBkStyle textBkStyle = tbClear;
    TCrossHair crossHair1{chBoth, clBlack, psSolid, 1, 0.0, 0.0};
    // Shown above the plotting area, flush right, on the ordinate's name line.
    std::vector<ChartLegendEntry> legend;
    // Items painted with the plotting area, under every item of the list:
    // shared, so that telling whether they changed costs a comparison of
    // pointers, not of the items.
    std::shared_ptr<const std::vector<ChartItem>> underlay;

    bool operator==(const ChartSettings&) const = default;
};
