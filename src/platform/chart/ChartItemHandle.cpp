/*
 * Reads go through the list's At() and leave no note, while each setter gets its item from Edit(),
 * which notes the place before a field is written; a default-made handle has no list, so neither
 * may be used on it.
 */
#include "ChartItemHandle.h"

#include "ChartDisplayList.h"

const ChartItem& ChartItemHandle::operator*() const {
    return list_->At(index_);
}

ChartItem& ChartItemHandle::Edit() const {
    return list_->Edit(index_);
}

void ChartItemHandle::SetPoint1(double x, double y) const {
    ChartItem& item = Edit();
    item.X1 = x;
    item.Y1 = y;
}

void ChartItemHandle::SetPoint2(double x, double y) const {
    ChartItem& item = Edit();
    item.X2 = x;
    item.Y2 = y;
}

void ChartItemHandle::SetText(const QString& text) const {
    Edit().Text = text.left(ChartItem::MaxTextLength);
}

void ChartItemHandle::SetMarkCode(std::uint8_t code) const {
    Edit().MarkCode = code;
}

void ChartItemHandle::SetColor(TColor color) const {
    Edit().Color = color;
}
