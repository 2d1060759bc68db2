#pragma once

#include "ChartFixture.h"
#include "TPlotChart.h"

#include <QImage>

#include <vector>

// A dotted red line as the trace is drawn, measured in the chart's picture:
// how thick it is and how far apart its dots start, in device pixels.
struct DottedRuns {
    int scale = 0;     // device pixels to a pixel of the layout
    int thickness = 0; // rows (or columns) the line covers
    std::vector<int> periods;
    int gaps = 0; // gaps between dots along the line
};

// A chart at `zoom` with one dotted line across its plotting area, along a
// row when `horizontal`, else along a column, measured in its picture.
inline DottedRuns MeasureDotted(double zoom, bool horizontal) {
    auto chart = DesignedChart();
    const QSize layout = chart->size();
    chart->SetZoom(zoom);
    chart->resize(layout * zoom);
    chart->SetCrossHair1({}); // nothing else across the line
    chart->SetDataColor(clRed);
    chart->SetPenStyle(psDot);
    if (horizontal)
        chart->AddLineItem(1, 5.3, 9, 5.3);
    else
        chart->AddLineItem(4.3, 1, 4.3, 9);
    chart->Redraw();
    const QImage& picture = chart->Picture();
    DottedRuns runs;
    runs.scale = picture.width() / layout.width();
    const int across = horizontal ? picture.height() : picture.width();
    const int along = horizontal ? picture.width() : picture.height();
    const auto red = [&](int a, int b) {
        return PixelAt(picture, horizontal ? b : a, horizontal ? a : b) == clRed;
    };
    int first = -1;
    for (int a = 0; a < across; ++a) {
        for (int b = 0; b < along; ++b) {
            if (red(a, b)) {
                first = first < 0 ? a : first;
                ++runs.thickness;
                break;
            }
        }
    }
    if (first < 0)
        return runs;
    // Along the first of its rows: where each dot starts.
    std::vector<int> starts;
    int last = -1;
    for (int b = 0; b < along; ++b) {
        if (!red(first, b))
            continue;
        if (last >= 0 && b > last + 1)
            ++runs.gaps;
        if (last < 0 || b > last + 1)
            starts.push_back(b);
        last = b;
    }
    // Between dots within the line: its ends may cut a dot short.
    for (std::size_t i = 2; i + 1 < starts.size(); ++i)
        runs.periods.push_back(starts[i] - starts[i - 1]);
    return runs;
}
