#include "CloseRequestFilter.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    TApplication Application;
    Application.SetTitle(QStringLiteral("Vantelo"));
    QApplication::setApplicationName(Application.Title());
    Application.LoadPolishQtTexts();

    TForm1 Form1(Application);
    CloseRequestFilter closeRequests(&Form1);
    qtApplication.installNativeEventFilter(&closeRequests);
    Form1.show();
    return QApplication::exec();
}
