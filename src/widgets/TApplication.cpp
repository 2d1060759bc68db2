/*
 * Reports an exception in a modal message box.
 */
#include "TApplication.h"

#include "Exceptions.h"

#include <QApplication>
#include <QMessageBox>

void TApplication::ShowException(const std::exception& error) {
    // The program's own exceptions carry their text as a QString; for others, what() is read in
    // the local 8-bit encoding. A full stop is added to both.
    const auto* own = dynamic_cast<const Exception*>(&error);
    const QString message =
        (own ? own->Message() : QString::fromLocal8Bit(error.what())) + QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    openBox_ = &box;
    box.exec();
}

void TApplication::CloseErrorBox() {
    if (openBox_ != nullptr)
        openBox_->accept();
}
