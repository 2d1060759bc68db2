/*
 * Stores the points of several curves and turns them into line items, joining successive points
 * that land on one pixel so that dense data adds few lines. Append and Relay both feed points to
 * Lay, which decides from the curve's last vertex whether to stretch the last line or start
 * another. A curve remembers its last line by index, so lines must not be removed or reordered
 * while a piece is open. Relay must follow a change made to a mapping in place, since See knows
 * mappings by address.
 */
#include "ChartCurves.h"

#include <cmath>

namespace {

// New lines gathered apart, to be appended at once.
struct NewLines {
    std::vector<ChartItem> items;
    std::size_t Count() const { return items.size(); }
    void Append(const ChartItem& item) { items.push_back(item); }
    ChartItem& Edit(std::size_t index) { return items[index]; }
};

} // namespace

int ChartCurves::Add(TColor color, std::uint8_t width) {
    Curve curve;
    curve.color = color;
    curve.width = width;
    curves_.push_back(curve);
    return static_cast<int>(curves_.size()) - 1;
}

void ChartCurves::Append(int curve, double x, double y, ChartDisplayList& items,
                         const ChartMapping* mapping) {
    if (curve < 0 || static_cast<std::size_t>(curve) >= curves_.size())
        return;
    Curve& target = curves_[static_cast<std::size_t>(curve)];
    // The break is stored with the point, so Relay cuts the curve at the same places; without a
    // mapping the point waits for Relay.
    points_.push_back({x, y, curve, target.breakNext});
    target.breakNext = false;
    if (mapping != nullptr)
        Lay(points_.back(), items, *mapping);
}

void ChartCurves::Break(int curve) {
    if (curve >= 0 && static_cast<std::size_t>(curve) < curves_.size())
        curves_[static_cast<std::size_t>(curve)].breakNext = true;
}

void ChartCurves::ClearPoints(ChartDisplayList& items) {
    points_ = {};
    items.DropFrom(0);
    items.ReleaseDropped();
    // The curves keep their colours and widths, but lastLine now refers to a dropped line, so the
    // next point has to open a new piece.
    for (Curve& curve : curves_) {
        curve.pieceOpen = false;
        curve.breakNext = true;
    }
}

void ChartCurves::Relay(ChartDisplayList& items, const ChartMapping& mapping) {
    seen_ = nullptr; // a new mapping may stand where the last one stood
    items.DropFrom(0);
    for (Curve& curve : curves_)
        curve.pieceOpen = false;
    // The lastLine indexes taken while laying into this list stay right afterwards because items
    // was emptied first: index 3 here is index 3 there.
    NewLines lines;
    for (const Point& point : points_)
        Lay(point, lines, mapping);
    for (const ChartItem& line : lines.items)
        items.Append(line);
}

void ChartCurves::See(const ChartMapping& mapping) {
    if (seen_ == &mapping)
        return;
    const PixelRect area = mapping.Area();
    const ChartRanges ranges = mapping.Ranges();
    // The scales are pixels per unit: an area from 0 to 400 over a range from 0 to 10 gives perX =
    // 40.
    estimate_ = {static_cast<double>(area.left),
                 ranges.loX,
                 (area.right - area.left) / (ranges.hiX - ranges.loX),
                 static_cast<double>(area.bottom),
                 ranges.loY,
                 (area.bottom - area.top) / (ranges.hiY - ranges.loY)};
    estimate_.usable = mapping.Valid() && std::isfinite(ranges.hiX - ranges.loX) &&
                       std::isfinite(ranges.hiY - ranges.loY) && estimate_.perX > 0.0 &&
                       estimate_.perY > 0.0;
    lastColumn_.reset();
    columnKnown_ = false;
    seen_ = &mapping;
}

std::optional<Pixel> ChartCurves::PixelOf(const ChartMapping& mapping, double x, double y) {
    // Successive points sharing an x reuse its column; the test is written as !(x == lastX_) so
    // that a NaN is looked up afresh.
    if (!columnKnown_ || !(x == lastX_)) {
        lastColumn_ = mapping.Column(x);
        lastX_ = x;
        columnKnown_ = true;
    }
    const auto column = lastColumn_;
    const auto row = mapping.Row(y);
    if (!column || !row)
        return std::nullopt;
    return Pixel{*column, *row};
}

bool ChartCurves::SurelyOn(double x, double y, Pixel pixel) const {
    if (!estimate_.usable)
        return false;
    const double column = estimate_.left + (x - estimate_.loX) * estimate_.perX;
    const double row = estimate_.bottom - (y - estimate_.loY) * estimate_.perY;
    // Within a million pixels the estimate is off by far less than this.
    constexpr double Far = 1e6;
    // An estimate of 12.3 is surely pixel 12, while 12.4999995 is too near the edge; false merely
    // sends Lay to the exact mapping.
    constexpr double Edge = 0.5 - 1e-6;
    return std::fabs(column) < Far && std::fabs(row) < Far && std::fabs(column - pixel.x) < Edge &&
           std::fabs(row - pixel.y) < Edge;
}

// Five points on pixels A, A, B, B, C make two lines: the first grows from A to the first point on
// B, the second starts there and grows to C.
template <typename Lines>
void ChartCurves::Lay(const Point& point, Lines& items, const ChartMapping& mapping) {
    See(mapping);
    Curve& curve = curves_[static_cast<std::size_t>(point.curve)];
    const bool following = !point.startsPiece && curve.pieceOpen && !curve.endIsVertex;
    if (following && curve.vertex && SurelyOn(point.x, point.y, *curve.vertex)) {
        // Still on the vertex's pixel: the last line follows the point.
        ChartItem& line = items.Edit(curve.lastLine);
        line.X2 = point.x;
        line.Y2 = point.y;
        curve.endX = point.x;
        curve.endY = point.y;
        curve.end = curve.vertex;
        return;
    }
    const std::optional<Pixel> pixel = PixelOf(mapping, point.x, point.y);
    if (point.startsPiece || !curve.pieceOpen) {
        // A piece's first point is a vertex, drawn as a line onto itself.
        AppendLine(curve, point.x, point.y, point.x, point.y, items);
        curve.vertex = pixel;
        curve.endIsVertex = false;
        curve.pieceOpen = true;
    } else if (curve.endIsVertex) {
        // The last point became a vertex: a new line starts there.
        AppendLine(curve, curve.endX, curve.endY, point.x, point.y, items);
        curve.vertex = curve.end;
    } else {
        ChartItem& line = items.Edit(curve.lastLine);
        line.X2 = point.x;
        line.Y2 = point.y;
    }
    curve.endX = point.x;
    curve.endY = point.y;
    curve.end = pixel;
    // Points off every pixel near the chart are vertices: nothing tells them apart.
    curve.endIsVertex = !pixel || !curve.vertex || !(*pixel == *curve.vertex);
}

template <typename Lines>
void ChartCurves::AppendLine(Curve& curve, double x1, double y1, double x2, double y2,
                             Lines& items) {
    ChartItem line;
    line.Kind = ItemKind::Line;
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.Color = curve.color;
    line.PenStyle = psSolid;
    line.LineWidth = curve.width;
    // Read before the append, the count is the new line's index, which Lay later hands to Edit.
    curve.lastLine = items.Count();
    items.Append(line);
}
