/*
 * Builds a submenu owned by its parent menu, copying the chart's font anew each time that menu
 * opens.
 */
#include "ChartSubmenu.h"

#include <QMenu>
#include <QWidget>

QMenu* AddChartSubmenu(QMenu& menu, const QString& title, const QWidget& chart) {
    auto* submenu = new QMenu(title, &menu);
    submenu->setAccessibleName(title);
    submenu->setToolTipsVisible(true);
    // Holds the chart by reference, so it must outlive the submenu.
    QObject::connect(&menu, &QMenu::aboutToShow, submenu,
                     [&chart, submenu] { submenu->setFont(chart.font()); });
    menu.addMenu(submenu);
    return submenu;
}
