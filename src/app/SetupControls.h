#pragma once

#include <array>

class QCheckBox;
class QWidget;
class TNumEdit;
class TRadioGroup;
class TSpeedButton;

// The main window's controls a set-up is written into, as a user would write
// it by hand: the five fields (Xo, Yo, Vx, Vy, ω), the observer, the two
// view options and "Wyczyść". The window's locale gives the decimal
// separator a written number takes.
struct SetupControls {
    std::array<TNumEdit*, 5> fields{};
    TRadioGroup* observer = nullptr;
    QCheckBox* centred = nullptr;
    QCheckBox* movingPoint = nullptr;
    TSpeedButton* clear = nullptr;
    const QWidget* window = nullptr;
};
