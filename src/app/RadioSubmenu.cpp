#include "RadioSubmenu.h"

#include "ChartSubmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

RadioSubmenu::RadioSubmenu(QMenu& menu, const QString& title, const QWidget& chart,
                           std::span<const Entry> entries)
    : QObject(&menu), menu_(AddChartSubmenu(menu, title, chart)),
      entries_(new QActionGroup(menu_)) {
    entries_->setExclusive(true);
    for (const Entry& entry : entries) {
        QAction* action = menu_->addAction(entry.text);
        action->setCheckable(true);
        action->setData(entry.value);
        entries_->addAction(action);
    }
    connect(entries_, &QActionGroup::triggered, this,
            [this](QAction* action) { emit Chosen(action->data()); });
}

void RadioSubmenu::Show(const QVariant& value) {
    // Checking an entry reports nothing (only a trigger does), and the group
    // must see it to uncheck the one before: no signal is blocked here.
    for (QAction* action : entries_->actions()) {
        if (action->data() == value) {
            action->setChecked(true);
            return;
        }
    }
    // No entry stands for it: none is checked, which an exclusive group
    // allows only while it is not.
    entries_->setExclusive(false);
    for (QAction* action : entries_->actions())
        action->setChecked(false);
    entries_->setExclusive(true);
}

QVariant RadioSubmenu::Checked() const {
    const QAction* checked = entries_->checkedAction();
    return checked != nullptr ? checked->data() : QVariant();
}
