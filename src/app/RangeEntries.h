#pragma once

class QMenu;
class QWidget;
class RadioSubmenu;
class RunModel;

// "Zakres wykresu" in a chart's menu: the designed view, ±20, ±50, ±100 m or
// a view that grows with the path. The run model holds the choice, so every
// window's menu shows the same; the submenu lives as long as `menu`.
RadioSubmenu* AddRangeEntries(QMenu& menu, RunModel& model, const QWidget& chart);
