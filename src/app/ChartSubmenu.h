#pragma once

#include <QString>

class QMenu;
class QWidget;

// A submenu of a chart's right-button menu, named for screen readers, its
// tooltips shown, and written in the chart's font as the menu opens: a popup
// is a window of its own and does not take the chart's font.
QMenu* AddChartSubmenu(QMenu& menu, const QString& title, const QWidget& chart);
