/*
 * Watches raw X11 events for the window manager's close request to one window. The constructor
 * looks up the two atoms that identify such a request, and the filter compares client messages
 * with them, closing the window when a modal widget is active.
 */
#include "CloseRequestFilter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // Waits for the server's answer; the reply is allocated by xcb and must be freed here.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

} // namespace

CloseRequestFilter::CloseRequestFilter(QWidget* window) : window_(window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return; // not on X11: nothing to catch
    protocolsAtom_ = Atom(x11->connection(), "WM_PROTOCOLS");
    deleteAtom_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
}

bool CloseRequestFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // A zero atom also means there is no X11; the guarded pointer turns null once the window is
    // destroyed.
    if (deleteAtom_ == 0 || eventType != "xcb_generic_event_t" || window_ == nullptr)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0xA1 masks to 0x21, a client message.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    const bool closeRequest = client->type == protocolsAtom_ && client->format == 32 &&
                              client->data.data32[0] == deleteAtom_ &&
                              client->window == window_->winId();
    // Without a modal widget Qt handles the request itself. Queued, the close runs after this
    // filter has returned.
    if (closeRequest && QApplication::activeModalWidget() != nullptr)
        QMetaObject::invokeMethod(window_, &QWidget::close, Qt::QueuedConnection);
    return false;
}
