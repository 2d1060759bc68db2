#pragma once

#include <QPointer>
#include <QString>
#include <QTranslator>

#include <exception>
#include <utility>
#include <vector>

class QMessageBox;

// The application object: its title captions error boxes, and it runs event
// handlers so that an error raised in one ends that handler and shows a modal
// box instead of escaping into the event loop.
class TApplication {
public:
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // Runs a handler; an error it raises is shown, and the program carries on.
    template <class Handler> void Run(Handler&& handler) {
        try {
            std::forward<Handler>(handler)();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }

    // The error box: the message and a full stop, a stop icon, one OK button.
    void ShowException(const std::exception& error);
    // A message in the same box, as it stands.
    void ShowMessage(const QString& message);
    // Closes the error boxes that are open, as their OK buttons would.
    void CloseErrorBoxes();

    // Qt's own texts (a field's context menu, the buttons of standard boxes)
    // in Polish like the rest of the window, whatever the user's language.
    // False when Qt's translations are not installed: those texts then stay
    // in English, and the program works as before.
    bool LoadPolishQtTexts();

private:
    QString title_;
    QTranslator qtTexts_; // takes itself off the application when destroyed
    // A box can open over another: a tick may fail while a box waits.
    std::vector<QPointer<QMessageBox>> openBoxes_;
};
