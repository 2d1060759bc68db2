#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

// Lets the window manager's close button end the program while an error box
// is open. Qt drops close requests for windows a modal box blocks; on X11 this
// filter sees the request first and closes the window itself, which closes
// the box with it.
class CloseRequestFilter : public QAbstractNativeEventFilter {
public:
    explicit CloseRequestFilter(QWidget* window);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    unsigned int protocolsAtom_ = 0;
    unsigned int deleteAtom_ = 0;
};
