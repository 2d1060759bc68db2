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

    // Adds a point to a curve; laid at once on `items` when `mapping` is
    // given, the one the lines were laid for, else left for Relay.
    void Append(int curve, double x, double y, ChartDisplayList& items,
                const ChartMapping* mapping);
    // The curve's next point starts a new piece, unjoined to the last.
    void Break(int curve);
    // Forgets every point, and the room they took, keeping the curves.
    void ClearPoints(ChartDisplayList& items);
    // Room for `count` points in all, for a caller that knows how many come.
    void Reserve(std::size_t count) { points_.reserve(count); }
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
        bool breakNext = true; // the next point starts a piece
        bool pieceOpen = false;
        std::optional<Pixel> vertex; // where the last line starts
        std::optional<Pixel> end;    // and where it ends
        bool endIsVertex = false;    // on another pixel
        std::size_t lastLine = 0;
        double endX = 0.0;
        double endY = 0.0;
    };

    // Where lines go: the display list, or a list of new lines that nothing
    // has painted yet, whose edits need no note.
    template <typename Lines>
    void Lay(const Point& point, Lines& lines, const ChartMapping& mapping);
    // Takes up `mapping` for what follows, unless it is the one in use.
    void See(const ChartMapping& mapping);
    std::optional<Pixel> PixelOf(const ChartMapping& mapping, double x, double y);
    // Whether the point surely falls on `pixel` under the mapping in use: a
    // quick look in double precision, far enough from the pixel's edges for
    // its rounding not to matter, spares working the pixel out exactly for
    // the many points of a dense curve that stay on the pixel of their vertex.
    bool SurelyOn(double x, double y, Pixel pixel) const;
    struct Estimate {
        double left = 0.0;
        double loX = 0.0;
        double perX = 0.0;
        double bottom = 0.0;
        double loY = 0.0;
        double perY = 0.0;
        bool usable = false; // spans a double holds
    };
    template <typename Lines>
    void AppendLine(Curve& curve, double x1, double y1, double x2, double y2, Lines& lines);

    std::vector<Curve> curves_;
    std::vector<Point> points_;
    const ChartMapping* seen_ = nullptr; // the mapping in use
    Estimate estimate_;                  // of it
    // The last column worked out under it: the curves of a graph over time
    // share their abscissae, point after point.
    bool columnKnown_ = false;
    double lastX_ = 0.0;
    std::optional<int> lastColumn_;
};
