#pragma once

#include <QObject>

#include <vector>

class QWidget;
class TPlotChart;

// Opens a chart's right-button menu from the keyboard, with the Menu key or
// Shift+F10 as elsewhere on the desktop. The charts take no focus, so the
// key goes to the control that has it: a numeric field opens its own menu,
// and from any other control, or where nothing in the window has the focus,
// it comes on to the window, which opens the menu of the chart under the
// pointer, or else of its first chart.
class ChartMenuKey : public QObject {
public:
    ChartMenuKey(QWidget& window, std::vector<TPlotChart*> charts);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shift+F10 comes to the focused control as the Menu key does.
    void SendMenuKey();
    void OpenChartMenu();

    QWidget& window_;
    std::vector<TPlotChart*> charts_;
};
