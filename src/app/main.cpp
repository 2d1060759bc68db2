/*
 * Creates the Qt application before the form and the native close filter that need it, then runs
 * the event loop.
 */
#include "CloseRequestFilter.h"
#include "StartUp.h"
#include "TApplication.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    TApplication Application;
    const std::unique_ptr<TForm1> Form1 = StartUp(Application);
    CloseRequestFilter closeRequests(Form1.get());
    qtApplication.installNativeEventFilter(&closeRequests);
    return QApplication::exec();
}
