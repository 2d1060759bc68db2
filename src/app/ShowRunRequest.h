#pragma once

class QCheckBox;
class TSpeedButton;

// Shows what the start/stop button's state asks for: "Stop" while it is down
// (a run requested), "Start" while it is up, and the two view check boxes
// usable only while no run is requested.
void ShowRunRequest(TSpeedButton& startStop, QCheckBox& centred, QCheckBox& movingPoint);
