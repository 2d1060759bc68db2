/*
 * Compares the size left with the size given to spot a user's resize.
 */
#include "RememberedSize.h"

QSize RememberedSize::In(QSize room, QSize least) {
    given_ = wanted_.boundedTo(room).expandedTo(least);
    return given_;
}

void RememberedSize::Left(QSize size) {
    if (size != given_)
        wanted_ = size;
}
