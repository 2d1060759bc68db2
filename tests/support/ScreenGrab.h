#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What the screen shows of a widget, as its window's last paints left it: on
// the offscreen platform, the widget's part of its window's backing store.
// Unlike QWidget::grab it paints nothing afresh, so a pixel a repaint missed
// shows here as it shows to a user. It serves at ratio 1 only: at other
// ratios the grab comes back scaled to the layout's size.
inline QImage OnScreen(QWidget& widget) {
    QWidget* window = widget.window();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    // Only what is posted, repaints among it: a running timer must not tick
    // behind the test's back.
    QCoreApplication::sendPostedEvents();
    const QRect part = QRect(widget.mapTo(window, QPoint(0, 0)), widget.size()) & window->rect();
    return window->screen()
        ->grabWindow(window->winId(), part.x(), part.y(), part.width(), part.height())
        .toImage();
}
