#include "StartUp.h"

#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>

std::unique_ptr<TForm1> StartUp(TApplication& application) {
    application.SetTitle(QStringLiteral("Vantelo"));
    QApplication::setApplicationName(application.Title());
    // Without Qt's translations installed its texts stay in English; the
    // program works the same.
    application.LoadPolishQtTexts();
    auto form = std::make_unique<TForm1>(application);
    form->show();
    return form;
}
