/*
 * Shows errors in modal boxes and keeps a stack of the open ones, so that CloseErrorBoxes can
 * reach them while ShowMessage still waits in exec().
 */
#include "TApplication.h"

#include "Exceptions.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>

void TApplication::ShowException(const std::exception& error) {
    // Exception gives its text as a QString; other errors give bytes, read in the local 8-bit
    // encoding.
    const auto* own = dynamic_cast<const Exception*>(&error);
    const QString message =
        (own ? own->Message() : QString::fromLocal8Bit(error.what())) + QLatin1Char('.');
    ShowMessage(message);
}

void TApplication::ShowMessage(const QString& message) {
    QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    openBoxes_.emplace_back(&box);
    box.exec();
    // Nested boxes return innermost first, so the last entry is this box.
    openBoxes_.pop_back();
}

void TApplication::CloseErrorBoxes() {
    for (const QPointer<QMessageBox>& box : openBoxes_) {
        if (box != nullptr)
            box->accept();
    }
}

bool TApplication::LoadPolishQtTexts() {
    if (!qtTexts_.load(QStringLiteral("qtbase_pl"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qtTexts_);
}
