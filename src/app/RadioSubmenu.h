#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <span>

class QActionGroup;
class QMenu;
class QWidget;

// A submenu of a chart's menu whose entries stand for values, one of them
// checked: a tempo, a scale. A user's choice is reported; a value that comes
// from elsewhere (another window's menu, a key) is only shown, so that
// showing it never reports it as a new choice.
class RadioSubmenu : public QObject {
    Q_OBJECT

public:
    struct Entry {
        QString text;
        QVariant value;
    };
    // The submenu `title` in `menu` of `chart`, one entry per item of
    // `entries`, in their order; it lives as long as the menu.
    RadioSubmenu(QMenu& menu, const QString& title, const QWidget& chart,
                 std::span<const Entry> entries);

    QMenu* Menu() const { return menu_; }
    // Checks the entry of `value`, none when no entry stands for it, without
    // reporting a choice.
    void Show(const QVariant& value);
    // The value of the checked entry; none when none is checked.
    QVariant Checked() const;

signals:
    void Chosen(const QVariant& value);

private:
    QMenu* menu_ = nullptr;
    QActionGroup* entries_ = nullptr;
};
