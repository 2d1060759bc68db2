#include "TApplication.h"

#include "Exceptions.h"

#include <QApplication>
#include <QMessageBox>

void TApplication::ShowException(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    QString message = own ? own->Message() : QString::fromLocal8Bit(error.what());
    if (!message.endsWith(u'.'))
        message += u'.';
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
