#include "ChartCurves.h"

int ChartCurves::Add(TColor color, std::uint8_t width) {
    Curve curve;
    curve.color = color;
    curve.width = width;
    curves_.push_back(curve);
    pendingBreak_.push_back(true);
    return static_cast<int>(curves_.size()) - 1;
}

void ChartCurves::Append(int curve, double x, double y, ChartDisplayList& items,
                         const std::optional<ChartMapping>& mapping) {
    if (curve < 0 || static_cast<std::size_t>(curve) >= curves_.size())
        return;
    const auto index = static_cast<std::size_t>(curve);
    points_.push_back({x, y, curve, pendingBreak_[index]});
    pendingBreak_[index] = false;
    if (mapping)
        Lay(points_.back(), items, *mapping);
}

void ChartCurves::Break(int curve) {
    if (curve >= 0 && static_cast<std::size_t>(curve) < curves_.size())
        pendingBreak_[static_cast<std::size_t>(curve)] = true;
}

void ChartCurves::ClearPoints(ChartDisplayList& items) {
    points_.clear();
    items.DropFrom(0);
    for (std::size_t c = 0; c < curves_.size(); ++c) {
        curves_[c].pieceOpen = false;
        pendingBreak_[c] = true;
    }
}

void ChartCurves::Relay(ChartDisplayList& items, const ChartMapping& mapping) {
    items.DropFrom(0);
    for (Curve& curve : curves_)
        curve.pieceOpen = false;
    for (const Point& point : points_)
        Lay(point, items, mapping);
}

std::optional<Pixel> ChartCurves::PixelOf(const ChartMapping& mapping, double x, double y) {
    const auto column = mapping.Column(x);
    const auto row = mapping.Row(y);
    if (!column || !row)
        return std::nullopt;
    return Pixel{*column, *row};
}

void ChartCurves::Lay(const Point& point, ChartDisplayList& items, const ChartMapping& mapping) {
    Curve& curve = curves_[static_cast<std::size_t>(point.curve)];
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
        curve.vertex = PixelOf(mapping, curve.endX, curve.endY);
    } else {
        ChartItem& line = items.Edit(curve.lastLine);
        line.X2 = point.x;
        line.Y2 = point.y;
    }
    curve.endX = point.x;
    curve.endY = point.y;
    // Points off every pixel near the chart are vertices: nothing tells them apart.
    curve.endIsVertex = !pixel || !curve.vertex || !(*pixel == *curve.vertex);
}

void ChartCurves::AppendLine(Curve& curve, double x1, double y1, double x2, double y2,
                             ChartDisplayList& items) {
    ChartItem line;
    line.Kind = ItemKind::Line;
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.Color = curve.color;
    line.PenStyle = psSolid;
    line.LineWidth = curve.width;
    curve.lastLine = items.Count();
    items.Append(line);
}
