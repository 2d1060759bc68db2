/*
 * Keeps the latched state in Qt's checked state. A click reaches nextCheckState, which goes
 * through SetDown to check this button and uncheck the others of its group.
 */
#include "TSpeedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TSpeedButton::TSpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetGroupIndex(int index) {
    groupIndex_ = index;
    setCheckable(index != 0);
}

void TSpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0)
        return;
    setChecked(down);
    if (down)
        ReleaseOthersInGroup();
}

void TSpeedButton::nextCheckState() {
    // A click brings a down button up only with AllowAllUp; otherwise it stays down.
    if (Down()) {
        if (allowAllUp_)
            setChecked(false);
        return;
    }
    SetDown(true);
}

void TSpeedButton::ReleaseOthersInGroup() {
    if (parentWidget() == nullptr)
        return;
    const auto siblings = parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly);
    for (TSpeedButton* other : siblings) {
        // Calling setChecked rather than SetDown keeps the release from starting another round
        // over the group.
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setChecked(false);
    }
}

QSize TSpeedButton::sizeHint() const {
    return {50, 21};
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    // isDown() is Qt's pressed state while the button is held, Down() the latched one; either
    // draws it sunken.
    option.state |= (isDown() || Down()) ? QStyle::State_Sunken : QStyle::State_Raised;
    if (Down())
        option.state |= QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButton, option);
}
