#pragma once

#include <QRect>
#include <QString>

#include <span>

class QScreen;
class QWidget;

// Where the show window goes among the screens of an extended desktop: a
// classroom runs a laptop beside a projector, and the show belongs on the
// projector, the way a slide show goes to the second screen.
namespace ShowScreens {

// The place in `screens` (their geometries) for the show window: the largest
// screen that does not hold the main window, the first of equal ones; the
// main window's own when it is the only one. `main` is the main window's
// place in `screens`, or -1 when it is on none of them. -1 for no screens.
int Pick(std::span<const QRect> screens, int main);

// The "Ekran" entry for the screen at `place`: "1: HDMI-1, 1920 × 1080".
QString EntryText(int place, const QString& name, QSize size);

// A window of `size` centred on `area`, made no larger than the area: a
// projector of 800 × 600 or a netbook takes it whole.
QRect Centred(QSize size, const QRect& area);

// What of `screen` a framed window's own area may fill: its free area less
// the frame the window manager puts round `framed`, which is shown framed,
// as wide as that frame is on `screen` (so many of a screen's own pixels,
// more of the desktop's on a less dense one). The whole free area before
// `framed` is shown, or where no manager frames windows.
QRect FramedRoom(const QWidget& framed, const QScreen& screen);

} // namespace ShowScreens
