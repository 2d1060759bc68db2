#pragma once

class QAction;
class QMenu;
class RunModel;

// Check entries at the end of a chart's menu for what every chart that
// follows the run may add to its picture: the run model's choice, shown
// checked in every window's menu alike.

// "Ślad drugiego obserwatora": the path as the other observer records it.
QAction* AddInkEntry(QMenu& menu, RunModel& model);
// "Znaczniki czasu (co 1 s)": numbered marks on the trace at whole seconds.
QAction* AddTimeMarksEntry(QMenu& menu, RunModel& model);
