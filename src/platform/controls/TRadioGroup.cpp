/*
 * Builds radio buttons whose ids in the button group are their item indices, which selection,
 * lookup and layout all rely on. A newly checked button leads to OnClick through the group's
 * toggle signal, except while SetItemIndex holds settingUp_.
 */
#include "TRadioGroup.h"

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
    buttons_.setExclusive(true);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // Moving the check toggles two buttons, the old one off and the new one on; only the
        // second counts.
        if (checked && !settingUp_)
            emit OnClick();
    });
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QAbstractButton* old : buttons_.buttons()) {
        buttons_.removeButton(old);
        delete old;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        button->show();
    }
    PlaceButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    settingUp_ = true;
    // An index without a button leaves the selection as it is.
    if (QRadioButton* button = Button(index))
        button->setChecked(true);
    settingUp_ = false;
}

QRadioButton* TRadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(buttons_.button(index));
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceButtons();
}

void TRadioGroup::PlaceButtons() {
    // The items share the height below the caption evenly, each centred in its share.
    const auto all = buttons_.buttons();
    if (all.isEmpty())
        return;
    const int top = 14;
    // With height 100 and 3 items the share is (100 - 14 - 4) / 3 = 27, so the buttons start at
    // 19, 46 and 73.
    const int share = (height() - top - 4) / static_cast<int>(all.size());
    for (int i = 0; i < all.size(); ++i) {
        QAbstractButton* button = buttons_.button(i);
        const int buttonHeight = 17;
        button->setGeometry(8, top + i * share + (share - buttonHeight) / 2, width() - 12,
                            buttonHeight);
    }
}
