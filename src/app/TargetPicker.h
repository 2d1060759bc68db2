#pragma once

#include "RunState.h"

#include <QObject>

class QEvent;
class TPlotChart;

// "Wskaż na wykresie…": while picking, the next left click on the chart's
// plotting area reports its place in the chart's data, and the pointer is a
// pointing hand over the chart until then.
class TargetPicker : public QObject {
    Q_OBJECT

public:
    explicit TargetPicker(TPlotChart& chart);

    void SetPicking(bool on);
    bool Picking() const { return picking_; }

signals:
    void Picked(Vector2 place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPlotChart& chart_;
    bool picking_ = false;
};
