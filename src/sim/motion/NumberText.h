#pragma once

#include "RunState.h"

#include <QLocale>
#include <QString>

#include <string_view>

// Numbers as a person reads them: the pointer's place in the observer's frame
// and the simulated time. They use "." whatever the language, as the chart's
// scale numbers do.

// Whether a number written in fixed notation shows nothing but zeros, so
// that its minus sign would only make the same place read as another: "-0.00"
// is "0.00".
bool ShowsOnlyZeros(std::string_view written);

// A value with a fixed number of decimals; one that rounds to zero shows no
// minus sign.
QString FixedDecimals(double value, int decimals);
// A value as a screen reader reads it out: as FixedDecimals gives it, but
// in powers of ten from 10^15 on, where the fixed form would spell out more
// digits than anybody listens to, and in words when it is no number at all.
QString SpokenNumber(double value, int decimals);
// What SpokenNumber says of a value that is no number.
inline constexpr char16_t NoNumberText[] = u"poza zakresem liczb";
// The decimals the time needs at a grain of `quartersPerTick` quarters of a
// step (a tempo's, or RunState::TimeGrain's): tenths at x1 and faster,
// hundredths at x1/2 and thousandths at x1/4, so that the instants a run
// stops at read apart and evenly.
int TimeDecimals(int quartersPerTick);
// The time as every window shows it at that tempo: "4.3", "4.35", "4.325".
QString TimeValue(double time, int quartersPerTick = RunState::QuartersPerStep);
// The readout at the pointer: "x = 3.25   y = -1.40   t = 4.3 s", with the
// axes named as the observer's: x' and y' in O'x'y'.
QString ReadoutText(double x, double y, double time, Observer observer = Observer::Inertial,
                    int quartersPerTick = RunState::QuartersPerStep);
// The time as a sentence for a screen reader: "Czas: 4.3 s."
QString DescribeTime(double time, int quartersPerTick = RunState::QuartersPerStep);

// For the sentences that speak Polish rather than read out a place: numbers
// as a Polish reader writes them, with a decimal comma and no group
// separator ("12345,5").
QLocale PolishNumbers();
