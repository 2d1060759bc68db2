#pragma once

#include "TPlotChart.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

// The chart's right-button menu as a user reaches it: opened over the chart,
// a submenu opened by clicking its entry, an entry chosen by clicking it.
inline QMenu* OpenChartMenu(TPlotChart& chart) {
    const QPoint at(200, 200);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart.mapToGlobal(at));
    QApplication::sendEvent(&chart, &event);
    return chart.ContextMenu();
}

// The entry of `chart`'s menu (not of its submenus) that reads `text`; none
// when there is none.
inline QAction* ChartMenuEntry(TPlotChart& chart, const QString& text) {
    for (QAction* entry : chart.ContextMenu()->actions()) {
        if (entry->text() == text)
            return entry;
    }
    return nullptr;
}

// Opens `submenu` of the open chart menu; false if it does not open.
[[nodiscard]] inline bool OpenSubmenu(TPlotChart& chart, QMenu& submenu) {
    QMenu* menu = chart.ContextMenu();
    const QPoint entry = menu->actionGeometry(submenu.menuAction()).center();
    QTest::mouseMove(menu, entry);
    QTest::mouseClick(menu, Qt::LeftButton, {}, entry);
    // Pointed at first, as a hand on the mouse does: a press where the menu
    // still takes the pointer to rest since it opened is not a choice.
    // A submenu opens a moment after its entry is chosen.
    return QTest::qWaitFor([&] { return submenu.isVisible(); }, 2000);
}

// Chooses `entry` of the chart menu, or of its `submenu` where one is given;
// false if the way to it does not open. The menu closes as the entry is chosen.
[[nodiscard]] inline bool ChooseInChartMenu(TPlotChart& chart, QAction* entry,
                                            QMenu* submenu = nullptr) {
    QMenu* menu = OpenChartMenu(chart);
    if (!menu->isVisible())
        return false;
    if (submenu != nullptr && !OpenSubmenu(chart, *submenu))
        return false;
    QMenu* holder = submenu != nullptr ? submenu : menu;
    QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(entry).center());
    return true;
}

// Closes whatever of the menu is open, as Escape pressed until none is left.
inline void CloseChartMenu() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
