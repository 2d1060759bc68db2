/*
 * Ranks screens by area, words their menu entries and works out window rectangles from plain
 * geometry; only the frame allowance reads live widgets and screens.
 */
#include "ShowScreens.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ShowScreens {

namespace {

qint64 Area(const QRect& screen) {
    // Widened before multiplying, so the product is worked out in 64 bits.
    return static_cast<qint64>(screen.width()) * screen.height();
}

} // namespace

int Pick(std::span<const QRect> screens, int main) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(screens.size()); ++i) {
        if (i == main)
            continue;
        // The test for -1 comes first, as it keeps best from being used as an index before a
        // candidate is found.
        if (best < 0 || Area(screens[static_cast<std::size_t>(i)]) >
                            Area(screens[static_cast<std::size_t>(best)]))
            best = i;
    }
    if (best < 0 && main >= 0 && main < static_cast<int>(screens.size()))
        return main;
    return best;
}

QString EntryText(int place, const QString& name, QSize size) {
    return QStringLiteral("%1: %2, %3 × %4")
        .arg(place + 1)
        .arg(name)
        .arg(size.width())
        .arg(size.height());
}

QRect Centred(QSize size, const QRect& area) {
    size = size.boundedTo(area.size());
    // An odd spare pixel falls to the right: 1000 in 1367 leaves 367, so 183 before and 184 after.
    const int left = area.left() + std::max(0, (area.width() - size.width()) / 2);
    const int top = area.top() + std::max(0, (area.height() - size.height()) / 2);
    return {QPoint(left, top), size};
}

QRect FramedRoom(const QWidget& framed, const QScreen& screen) {
    const QRect free = screen.availableGeometry();
    const QWindow* window = framed.windowHandle();
    if (window == nullptr || framed.isFullScreen())
        return free;
    const QMargins own = window->frameMargins();
    const qreal ratio = framed.devicePixelRatioF() / screen.devicePixelRatio();
    // Rounded up so the frame is not underestimated: 30 at a ratio of 1.25 is 37.5, taken as 38.
    const auto scaled = [ratio](int side) { return static_cast<int>(std::ceil(side * ratio)); };
    return free.marginsRemoved(
        {scaled(own.left()), scaled(own.top()), scaled(own.right()), scaled(own.bottom())});
}

} // namespace ShowScreens
