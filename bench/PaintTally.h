#pragma once

#include <QObject>

class QEvent;
class QWidget;

// Tells how much a widget is asked to paint: its paint events and the
// pixels of their regions, as the window system sends them. A tick costs
// most where it repaints, and a tick that changes nothing on screen sends
// none.
class PaintTally : public QObject {
public:
    explicit PaintTally(QWidget& widget);

    long Events() const { return events_; }
    double Pixels() const { return pixels_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    long events_ = 0;
    double pixels_ = 0; // in the widget's own pixels
};
