#pragma once

#include "RunState.h"

#include <QString>

#include <span>

// The examples a lesson starts from: five values for the fields, with the
// menu's name for each and one sentence on what the class should see.
struct Preset {
    QString name;
    QString toolTip;
    MotionParameters motion;
};

namespace Presets {

// In the menu's order.
std::span<const Preset> All();

} // namespace Presets
