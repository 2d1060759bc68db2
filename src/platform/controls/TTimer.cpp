/*
 * Wraps a QTimer that Update stops and restarts from the enabled flag and the interval, the first
 * time at construction.
 */
#include "TTimer.h"

TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::OnTimer);
    Update();
}

void TTimer::SetEnabled(bool enabled) {
    // Setting the same value again leaves the running period undisturbed.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Update();
}

void TTimer::Update() {
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
