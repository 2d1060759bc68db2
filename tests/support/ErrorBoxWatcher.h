#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

// Answers every error box that opens while it lives, as a user clicking OK
// would, and remembers what each box showed. `whileOpen` runs inside the box's
// own event loop, before it is answered.
class ErrorBoxWatcher {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttons;
        QString buttonText;
    };

    explicit ErrorBoxWatcher(std::function<void()> whileOpen = {})
        : whileOpen_(std::move(whileOpen)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    const std::vector<Seen>& Boxes() const { return boxes_; }

private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || answering_)
            return;
        answering_ = true;
        const auto buttons = box->buttons();
        boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                          static_cast<int>(buttons.size()),
                          buttons.isEmpty() ? QString() : buttons.front()->text()});
        if (whileOpen_)
            whileOpen_();
        box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->click()
                                                : box->reject();
        answering_ = false;
    }

    QTimer timer_;
    std::function<void()> whileOpen_;
    std::vector<Seen> boxes_;
    bool answering_ = false;
};
