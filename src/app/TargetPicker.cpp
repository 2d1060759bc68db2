#include "TargetPicker.h"

#include "TPlotChart.h"

#include <QMouseEvent>

#include <optional>

TargetPicker::TargetPicker(TPlotChart& chart) : QObject(&chart), chart_(chart) {
    chart.installEventFilter(this);
}

void TargetPicker::SetPicking(bool on) {
    if (on == picking_)
        return;
    picking_ = on;
    // Not the cross the plotting area always shows: a pick waiting is to be
    // seen wherever the pointer is over the chart.
    chart_.HoldCursor(on ? std::optional(Qt::PointingHandCursor) : std::nullopt);
}

bool TargetPicker::eventFilter(QObject* watched, QEvent* event) {
    if (!picking_ || watched != &chart_ || event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A click beside the plotting area picks nothing; the next one may.
    if (mouse->button() != Qt::LeftButton ||
        !chart_.PlottingArea().contains(mouse->position().toPoint()))
        return QObject::eventFilter(watched, event);
    const auto place = chart_.DataAt(mouse->position());
    if (!place)
        return QObject::eventFilter(watched, event);
    emit Picked({place->x(), place->y()});
    return true; // the click is the pick, not the start of a stroke
}
