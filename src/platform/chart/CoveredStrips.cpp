/*
 * Works out at construction which pixel columns and rows the border and a solid crosshair fill, so
 * that a later query only compares a range with stored spans. The crosshair's place comes from the
 * static functions, which need no instance. A span left unset stays at 0 to -1 and holds no pixel
 * range.
 */
#include "CoveredStrips.h"

#include <algorithm>

CoveredStrips::CoveredStrips(const ChartMapping& mapping, const TCrossHair& hair, int scale) {
    if (!mapping.Valid())
        return;
    const PixelRect a = mapping.Area();
    const int s = scale;
    columns_[0] = {a.left, a.left + s - 1};
    columns_[1] = {a.right, a.right + s - 1};
    rows_[0] = {a.top, a.top + s - 1};
    rows_[1] = {a.bottom, a.bottom + s - 1};
    // A dotted or dashed crosshair leaves gaps between its pixels.
    if (hair.LineType != psSolid)
        return;
    // The crosshair spans the inside of the border, which closes it at
    // both ends; its blocks are cut at that inside.
    const LineBlock block = BlockOf(hair.LineWid, s);
    // With size 3, before 1 and low 12, a line at 12 would fill 11 to 13 and is cut to 12 to 13.
    const auto across = [&](int at, int low, int high) {
        return Span{std::max(at - block.before, low),
                    std::min(at - block.before + block.size - 1, high)};
    };
    if (const auto column = CrossHairColumn(mapping, hair, s))
        columns_[2] = across(*column, a.left + s, a.right - 1);
    if (const auto row = CrossHairRow(mapping, hair, s))
        rows_[2] = across(*row, a.top + s, a.bottom - 1);
}

std::optional<int> CoveredStrips::CrossHairColumn(const ChartMapping& mapping,
                                                  const TCrossHair& hair, int scale) {
    if (!mapping.Valid() || (hair.Mode != chVert && hair.Mode != chBoth))
        return std::nullopt;
    const PixelRect a = mapping.Area();
    const auto column = mapping.Column(hair.PosX, 0);
    // With scale 2, left 10 and right 50, the border fills 10 to 11 and 50 to 51, so columns 12 to
    // 48 pass.
    if (!column || *column < a.left + scale || *column > a.right - scale)
        return std::nullopt;
    return column;
}

std::optional<int> CoveredStrips::CrossHairRow(const ChartMapping& mapping, const TCrossHair& hair,
                                               int scale) {
    if (!mapping.Valid() || (hair.Mode != chHoriz && hair.Mode != chBoth))
        return std::nullopt;
    const PixelRect a = mapping.Area();
    const auto row = mapping.Row(hair.PosY, 0);
    if (!row || *row < a.top + scale || *row > a.bottom - scale)
        return std::nullopt;
    return row;
}

// One span must hold the whole range: 10 to 11 fails against neighbouring spans 10 to 10 and 11 to
// 11.
bool CoveredStrips::Covers(const Spans& spans, int first, int last) {
    return std::any_of(spans.begin(), spans.end(), [first, last](const Span& span) {
        return span.first <= first && last <= span.last;
    });
}
