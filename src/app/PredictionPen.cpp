#include "PredictionPen.h"

#include "TPlotChart.h"

#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>

PredictionPen::PredictionPen(TPlotChart& chart) : QObject(&chart), chart_(chart) {
    chart.installEventFilter(this);
}

void PredictionPen::SetDrawing(bool on) {
    drawing_ = on;
    // A pen or a finger arrives as itself, not as a mouse, where the chart
    // takes them.
    chart_.setAttribute(Qt::WA_AcceptTouchEvents, on);
    if (!on)
        EndStroke();
}

bool PredictionPen::Press(QPointF at) {
    const auto data = chart_.DataAt(at);
    if (!data)
        return false;
    // A stroke whose end never arrived is kept as far as it got.
    EndStroke();
    down_ = true;
    stroke_.assign(1, {data->x(), data->y()});
    emit StrokeGrew(stroke_);
    return true;
}

bool PredictionPen::Move(QPointF at) {
    if (!down_)
        return false;
    // A move to where the chart gives no data point is skipped but still taken, and the stroke
    // stays open: press at A, drag out and come back at B, and it holds A and B.
    if (const auto data = chart_.DataAt(at)) {
        stroke_.push_back({data->x(), data->y()});
        emit StrokeGrew(stroke_);
    }
    return true;
}

bool PredictionPen::Release() {
    if (!down_)
        return false;
    down_ = false;
    std::vector<Vector2> drawn;
    // The flag and the points are reset before the signal, so a handler that calls
    // SetDrawing(false) does not cause a second release.
    drawn.swap(stroke_);
    emit StrokeDrawn(drawn);
    return true;
}

bool PredictionPen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        emit ChartResized();
    if (!drawing_ || watched != &chart_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // A press soon after a click at the same place comes as a double
    // click: a dot beside a dot, or a stroke begun where the last began.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return mouse->button() == Qt::LeftButton && Press(mouse->position());
    }
    case QEvent::MouseMove: {
        // The button let go where the chart did not see it, over the menu
        // a right click opened or in a box that came up: the stroke ended
        // there, and the pointer moving on is not drawing.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (down_ && !mouse->buttons().testFlag(Qt::LeftButton))
            return Release();
        return Move(mouse->position());
    }
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Release();
    // Taken, a pen's events make no mouse events besides; its side buttons
    // are left to become the mouse's, as a right click opens the menu.
    case QEvent::TabletPress:
    case QEvent::TabletRelease: {
        const auto* tablet = static_cast<QTabletEvent*>(event);
        if (tablet->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        event->accept();
        return event->type() == QEvent::TabletPress ? Press(tablet->position()) : Release();
    }
    case QEvent::TabletMove:
        event->accept();
        return Move(static_cast<QTabletEvent*>(event)->position());
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (touch->points().isEmpty())
            return true;
        const QPointF at = touch->points().front().position();
        if (event->type() == QEvent::TouchBegin)
            Press(at);
        else if (event->type() == QEvent::TouchUpdate)
            Move(at);
        else
            Release();
        return true; // a touch taken is taken whole
    }
    case QEvent::TouchCancel:
        down_ = false;
        stroke_.clear();
        emit StrokeGrew(stroke_);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
