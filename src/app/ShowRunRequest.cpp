/*
 * Derives all three controls from the button's state alone, so call it again whenever that state
 * changes.
 */
#include "ShowRunRequest.h"

#include "TSpeedButton.h"

#include <QCheckBox>

void ShowRunRequest(TSpeedButton& startStop, QCheckBox& centred, QCheckBox& movingPoint) {
    const bool running = startStop.Down();
    startStop.setText(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    centred.setEnabled(!running);
    movingPoint.setEnabled(!running);
}
