#pragma once

// The form controls component: the application object with its error box,
// latching speed buttons, the radio group and the periodic timer, each a thin
// layer over Qt Widgets with the behaviour the window's handlers rely on. It
// needs Qt Widgets and the run-time library's error classes, and nothing of
// the chart, the numeric field or the program.

#include "TApplication.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"
