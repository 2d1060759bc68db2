#pragma once

#include "RunState.h"

#include <QObject>

#include <vector>

class QEvent;
class TPlotChart;

// The hand on a covered chart: a drag with the left button, a pen on a
// tablet or whiteboard, or a finger draws a stroke in the chart's data
// coordinates. It reports the stroke as it grows and when the hand lifts,
// and the chart's new size, which the cover's band follows.
class PredictionPen : public QObject {
    Q_OBJECT

public:
    explicit PredictionPen(TPlotChart& chart);

    // Drawing is on only while the chart is covered.
    void SetDrawing(bool on);
    bool Drawing() const { return drawing_; }
    // A stroke under the hand ends where it got, as if the hand lifted.
    void EndStroke() { Release(); }

signals:
    void StrokeGrew(const std::vector<Vector2>& stroke);
    void StrokeDrawn(const std::vector<Vector2>& stroke);
    void ChartResized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press, a move and a release at a point of the chart, from any hand.
    bool Press(QPointF at);
    bool Move(QPointF at);
    bool Release();

    TPlotChart& chart_;
    bool drawing_ = false;
    bool down_ = false;
    std::vector<Vector2> stroke_;
};
