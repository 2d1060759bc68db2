#pragma once

#include <QSize>

// The size a window comes back at: the one its user left it at, made no
// larger than the room it comes back to. A size the room forced on it is
// not the user's, so a small screen does not shrink it for a larger one.
class RememberedSize {
public:
    explicit RememberedSize(QSize first) : wanted_(first) {}

    // The size to give the window in `room`, and at least `least`.
    QSize In(QSize room, QSize least = {});
    // The window's size as it leaves the place it was given (closed, or
    // gone full screen): the user's, unless it is still the one given.
    void Left(QSize size);

private:
    QSize wanted_;
    QSize given_;
};
