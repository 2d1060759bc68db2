/*
 * Tallies a widget's painting through an event filter installed at construction.
 */
#include "PaintTally.h"

#include <QPaintEvent>
#include <QWidget>

PaintTally::PaintTally(QWidget& widget) : widget_(widget) {
    widget.installEventFilter(this);
}

bool PaintTally::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
        ++events_;
        // A region's rectangles don't overlap, so no pixel counts twice per event.
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            pixels_ += static_cast<double>(r.width()) * r.height();
    }
    // False lets the widget still get the event and paint.
    return false;
}
