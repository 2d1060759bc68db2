#pragma once

#include <QObject>
#include <QTimer>

// A periodic timer with the window's event loop as its clock. Enabling starts
// a fresh period, so the first tick comes one interval later; disabling stops
// the ticks at once. Ticks never pile up: one that falls due while a handler
// runs is simply the next one.
class TTimer : public QObject {
    Q_OBJECT

public:
    explicit TTimer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

signals:
    void OnTimer();

private:
    void Update();

    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};
