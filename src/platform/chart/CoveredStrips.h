#pragma once

#include "ChartMapping.h"
#include "ChartTypes.h"

#include <array>
#include <optional>

// The strips of the plotting area that the border and a solid crosshair
// cover from edge to edge, over every item: column spans over the area's
// whole height and row spans over its whole width, in device pixels. A line
// lying in one of them, as a turning axis does along the chart's own axes at
// the start of a run, leaves no pixel showing, and a layered paint can pass
// it by without placing a pixel.
class CoveredStrips {
public:
    // For the area `mapping` gives, its border `scale` device pixels wide,
    // and the crosshair as ChartPainter paints it.
    CoveredStrips(const ChartMapping& mapping, const TCrossHair& hair, int scale);

    // The column the crosshair's vertical line lies on, and the row of its
    // horizontal one, `scale` device pixels to one of the layout: none where
    // the crosshair has no such line or it would lie on the border.
    static std::optional<int> CrossHairColumn(const ChartMapping& mapping, const TCrossHair& hair,
                                              int scale);
    static std::optional<int> CrossHairRow(const ChartMapping& mapping, const TCrossHair& hair,
                                           int scale);

    // Whether columns [left, right] are covered over the area's whole height.
    bool CoversColumns(int left, int right) const { return Covers(columns_, left, right); }
    // Whether rows [top, bottom] are covered over the area's whole width.
    bool CoversRows(int top, int bottom) const { return Covers(rows_, top, bottom); }

private:
    struct Span {
        int first = 0;
        int last = -1;
    };
    // Two border lines and the crosshair's line.
    using Spans = std::array<Span, 3>;
    static bool Covers(const Spans& spans, int first, int last);

    Spans columns_;
    Spans rows_;
};
