#pragma once

#include "CatchTarget.h"
#include "RunState.h"

#include <QString>

#include <optional>
#include <span>

// The examples a lesson starts from: five values for the fields, with the
// menu's name for each and one sentence on what the class should see; a
// game of catch also brings its target.
struct Preset {
    QString name;
    QString toolTip;
    MotionParameters motion;
    std::optional<CatchTarget> target;
};

namespace Presets {

// In the menu's order.
std::span<const Preset> All();

} // namespace Presets
