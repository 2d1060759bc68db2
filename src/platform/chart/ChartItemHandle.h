#pragma once

#include "ChartItem.h"

#include <cstddef>

class ChartDisplayList;

// A program's reference to one item of a chart's display list. It names the item
// by its place in the list, which appends never change, and routes every edit
// through the list so the chart knows what to repaint. A handle stays valid
// until its item is dropped.
class ChartItemHandle {
public:
    ChartItemHandle() = default;
    ChartItemHandle(ChartDisplayList& list, std::size_t index) : list_(&list), index_(index) {}

    explicit operator bool() const { return list_ != nullptr; }
    bool operator==(const ChartItemHandle&) const = default;

    const ChartItem& operator*() const;
    const ChartItem* operator->() const { return &**this; }

    void SetPoint1(double x, double y) const;
    void SetPoint2(double x, double y) const;
    void SetText(const QString& text) const;
    void SetMarkCode(std::uint8_t code) const;
    void SetColor(TColor color) const;

private:
    ChartItem& Edit() const;

    ChartDisplayList* list_ = nullptr;
    std::size_t index_ = 0;
};
