#pragma once

#include "ChartDisplayList.h"
#include "ChartMapping.h"
#include "ChartTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Curves through points added one at a time, each a solid line in a colour
// of its own, laid as line items of a display list that holds nothing else.
//
// A curve sampled far more densely than the pixels it crosses would list a
// line for every sample, most of them inside one pixel. Its lines instead run
// between vertices: the first point of a piece and each point on another
// pixel than the vertex before it; the last line runs from the last vertex to
// the latest point and follows that point until a point lands on another
// pixel. Every point still lies on a line, and the rule gives the same lines
// whether the points come one by one or all at once, as long as the mapping
// to pixels stays; when it changes, the lines are laid again from the points.
class ChartCurves {
public:
    // A new curve; its number is the next one, counting from 0.
    int Add(TColor color, std::uint8_t width);
    std::size_t Count() const { return curves_.size(); }

    // Adds a point to a curve; laid at once on `items` when `mapping` is the
    // one the lines were laid for, else left for Relay.
    void Append(int curve, double x, double y, ChartDisplayList& items,
                const std::optional<ChartMapping>& mapping);
    // The curve's next point starts a new piece, unjoined to the last.
    void Break(int curve);
    // Forgets every point, keeping the curves.
    void ClearPoints(ChartDisplayList& items);
    std::size_t PointCount() const { return points_.size(); }

    // Lays every line again for `mapping`, in the order the points came.
    void Relay(ChartDisplayList& items, const ChartMapping& mapping);

private:
    struct Point {
        double x;
        double y;
        int curve;
        bool startsPiece;
    };
    struct Curve {
        TColor color = clBlack;
        std::uint8_t width = 1;
        bool pieceOpen = false;
        std::optional<Pixel> vertex; // where the last line starts
        bool endIsVertex = false;    // the last line's end lies on another pixel
        std::size_t lastLine = 0;
        double endX = 0.0;
        double endY = 0.0;
    };

    void Lay(const Point& point, ChartDisplayList& items, const ChartMapping& mapping);
    static std::optional<Pixel> PixelOf(const ChartMapping& mapping, double x, double y);
    void AppendLine(Curve& curve, double x1, double y1, double x2, double y2,
                    ChartDisplayList& items);

    std::vector<Curve> curves_;
    std::vector<Point> points_;
    std::vector<bool> pendingBreak_;
};
