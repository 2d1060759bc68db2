#pragma once

#include "MotionStep.h"

#include <QString>

// The numbers read off the running scene for a person: the pointer's place in
// the observer's frame and the simulated time. They use "." whatever the
// language, as the chart's scale numbers do.

// A value with a fixed number of decimals; one that rounds to zero shows no
// minus sign.
QString FixedDecimals(double value, int decimals);
// The readout at the pointer: "x = 3.25   y = -1.40   t = 4.3 s", with the
// axes named as the observer's: x' and y' in O'x'y'.
QString ReadoutText(double x, double y, double time, Observer observer = Observer::Inertial);
// The time as a sentence for a screen reader: "Czas: 4.3 s."
QString DescribeTime(double time);
