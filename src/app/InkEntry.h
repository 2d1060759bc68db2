#pragma once

class QAction;
class QMenu;
class RunModel;

// "Ślad drugiego obserwatora" at the end of a chart's menu: the run model's
// choice, shown checked in every window's menu alike.
QAction* AddInkEntry(QMenu& menu, RunModel& model);
