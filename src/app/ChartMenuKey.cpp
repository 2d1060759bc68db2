/*
 * Turns a keyboard request for a context menu into the menu of one of the given charts.
 * SendMenuKey makes Shift+F10 into a context menu event for the focused control; if no widget on
 * the way accepts it, it climbs to the window, where eventFilter catches it as it does the Menu
 * key's and calls OpenChartMenu.
 */
#include "ChartMenuKey.h"

#include "TPlotChart.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

// The charts are held by plain pointers and not owned, so they must last as long as keys can
// arrive here.
ChartMenuKey::ChartMenuKey(QWidget& window, std::vector<TPlotChart*> charts)
    : QObject(&window), window_(window), charts_(std::move(charts)) {
    window.installEventFilter(this);
    new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window, [this] { SendMenuKey(); });
}

bool ChartMenuKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::ContextMenu)
        return false;
    // The right button over a control that has no menu of its own comes here
    // too, and opens nothing, as before.
    if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    OpenChartMenu();
    event->accept();
    // True keeps the event from the window's own handler.
    return true;
}

void ChartMenuKey::SendMenuKey() {
    QWidget* focused = QApplication::focusWidget();
    // Focus in another window, such as a dialog, does not count: the event then goes straight to
    // this window.
    QWidget* target = focused != nullptr && focused->window() == &window_ ? focused : &window_;
    // A text field's menu opens at its text cursor, any other at its middle.
    const QRect cursor = target->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint at = cursor.isValid() ? cursor.center() : target->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &menuKey);
}

void ChartMenuKey::OpenChartMenu() {
    const auto visible = [](const TPlotChart* chart) { return chart->isVisible(); };
    const QPoint pointer = QCursor::pos();
    const auto under = [&](const TPlotChart* chart) {
        return visible(chart) && chart->rect().contains(chart->mapFromGlobal(pointer));
    };
    if (const auto found = std::ranges::find_if(charts_, under); found != charts_.end()) {
        (*found)->PopUpMenu(pointer);
        return;
    }
    // The pointer is over no visible chart, so the menu opens at the middle of the first visible
    // one. With none visible nothing opens.
    if (const auto found = std::ranges::find_if(charts_, visible); found != charts_.end())
        (*found)->PopUpMenu((*found)->mapToGlobal((*found)->rect().center()));
}
