/*
 * Drives another program's windows from outside over an X connection, and starts and reaps the
 * child processes a test needs. A window is found by its title in the server's tree, given pointer
 * and key events through the XTEST extension, looked at through its pixels and properties, and
 * asked to close. Methods that send input or change a window sync before they return: the server
 * has then handled the request, but the program or window manager may still need time to react.
 * The queries and actions share one connection, display_, which must be open, and one error
 * handler that holds for the whole process.
 */
#include "XSession.h"

#include <X11/Xlib.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string WindowTitle(Display* display, Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// The viewable windows under `parent` with this title, in tree order.
void Collect(Display* display, Window parent, const std::string& title,
             std::vector<Window>& found) {
    // Depth first: a window that matches is taken and its subtree left alone, so a matching window
    // inside it is not counted again. One that does not match, or is not viewable, is still
    // searched, since a client may sit inside an untitled frame. A window that vanished meanwhile
    // makes XQueryTree fail and ends that branch.
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && WindowTitle(display, children[i]) == title)
            found.push_back(children[i]);
        else
            Collect(display, children[i], title, found);
    }
    if (children != nullptr)
        XFree(children);
}

std::vector<Window> Titled(Display* display, const std::string& title) {
    std::vector<Window> found;
    Collect(display, DefaultRootWindow(display), title, found);
    return found;
}

// A property's bytes, taken off the window. Data too large for one piece
// (the INCR protocol) is not read: it comes back empty.
QByteArray TakeProperty(Display* display, Window window, Atom property) {
    // These stay as they are when the property does not exist: format is then 0, the test for
    // 8-bit data fails and the result is empty. The length asked for counts 4-byte units, and the
    // True after it deletes the property once it has been read to its end.
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* bytes = nullptr;
    QByteArray data;
    if (XGetWindowProperty(display, window, property, 0, 64L * 1024 * 1024, True, AnyPropertyType,
                           &type, &format, &count, &left, &bytes) == Success &&
        format == 8 && type != XInternAtom(display, "INCR", False))
        data = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(count));
    if (bytes != nullptr)
        XFree(bytes);
    return data;
}

// A window manager takes a window's frame away when the window goes: a
// window gone between listing the tree and looking at it is no fault.
// Anything else goes to Xlib's own handler, which ends the test.
XErrorHandler xlibHandler = nullptr;

int PassOverGoneWindows(Display* display, XErrorEvent* error) {
    // Xlib ignores the returned number. The call that failed reports this through its own result,
    // which is what Collect looks at.
    if (error->error_code == BadWindow)
        return 0;
    return xlibHandler(display, error);
}

} // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    const XErrorHandler previous = XSetErrorHandler(PassOverGoneWindows);
    // The handler is shared by the process, so a second XSession gets PassOverGoneWindows back as
    // the previous one. Storing that would make the function call itself without end on the first
    // other error.
    if (previous != PassOverGoneWindows)
        xlibHandler = previous;
}

XSession::~XSession() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

Window XSession::FindWindow(const std::string& title, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Looks every 50 ms until the time is up. A timeout of zero returns 0 without looking even
    // once. With several matches the first in tree order wins, and siblings are listed from the
    // bottom of the stack to the top.
    while (std::chrono::steady_clock::now() < end) {
        if (const auto found = Titled(display_, title); !found.empty())
            return found.front();
        Pause(std::chrono::milliseconds(50));
    }
    return 0;
}

int XSession::CountWindows(const std::string& title) {
    return static_cast<int>(Titled(display_, title).size());
}

QSize XSession::ClientSize(Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
}

QPoint XSession::ScreenPosition(Window window) {
    Window child = 0;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

QRect XSession::FrameRect(Window window) {
    // The frame is the client's ancestor just below the root.
    Window top = window;
    // Climbs one parent at a time. For a client in a frame on the root, the first pass moves top
    // to the frame and the second finds the root above it and stops. Without a frame the first
    // pass stops at once and the client's own rectangle is returned.
    while (true) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, top, &root, &parent, &children, &count))
            break;
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        top = parent;
    }
    return {ScreenPosition(top), ClientSize(top)};
}

Window XSession::Root() {
    return DefaultRootWindow(display_);
}

QImage XSession::Grab(Window window) {
    XSync(display_, False);
    const QSize size = ClientSize(window);
    // The window must be viewable and wholly on the screen. Otherwise the server answers BadMatch,
    // which is not BadWindow and so goes on to xlibHandler.
    XImage* shot =
        XGetImage(display_, window, 0, 0, size.width(), size.height(), AllPlanes, ZPixmap);
    QImage image(size, QImage::Format_RGB32);
    if (shot == nullptr)
        return {};
    // Pixel values are taken as 0xRRGGBB, which needs a TrueColor visual with 8 bits per channel
    // in that order. Only the opaque alpha is added: 0x336699 becomes 0xFF336699.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(XGetPixel(shot, x, y)));
    XDestroyImage(shot);
    return image;
}

void XSession::Click(Window window, int x, int y) {
    ClickButton(window, x, y, 1);
}

void XSession::RightClick(Window window, int x, int y) {
    ClickButton(window, x, y, 3);
}

void XSession::ClickButton(Window window, int x, int y, unsigned int button) {
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    // XTEST moves the pointer in root coordinates. With the window's origin at (100, 50) on the
    // screen, a click at (33, 18) goes to (133, 68). The server delivers it like real input, so a
    // window covering that spot gets the click instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
    // Each step is synced and followed by a pause, so the program can take in the motion before
    // the press, and the press before the release.
    XSync(display_, False);
    Pause(std::chrono::milliseconds(30));
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XSync(display_, False);
    Pause(std::chrono::milliseconds(30));
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void XSession::Key(unsigned long keysym) {
    // The key goes to whichever window has the keyboard focus, as no window is named here. No
    // modifier is held down with it.
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XSync(display_, False);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
    Pause(std::chrono::milliseconds(30));
}

void XSession::Resize(Window window, int width, int height) {
    // A window manager may take over this request and choose another size, so the new size need
    // not be in force on return.
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, False);
}

void XSession::Iconify(Window window) {
    // This only sends a request to the window manager through the root window; without a manager
    // nothing is iconified.
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XSync(display_, False);
}

void XSession::Unmap(Window window) {
    XUnmapWindow(display_, window);
    XSync(display_, False);
}

void XSession::Map(Window window) {
    XMapWindow(display_, window);
    XSync(display_, False);
}

void XSession::ExposeBurst(Window window, int count) {
    // Zero width and height reach to the window's far edges, and True asks for Expose events. The
    // one sync comes after the loop, so the requests are not spaced out by a round trip each.
    for (int i = 0; i < count; ++i)
        XClearArea(display_, window, 0, 0, 0, 0, True);
    XSync(display_, False);
}

bool XSession::WindowManagerRunning() {
    // A compliant manager names a window of its own on the root, and the
    // same window names itself.
    const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    const auto named = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* bytes = nullptr;
        Window found = 0;
        // Xlib hands over 32-bit property items as an array of long, the size of a Window, so the
        // bytes can be read as one directly.
        if (XGetWindowProperty(display_, window, check, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &left, &bytes) == Success &&
            type == XA_WINDOW && count == 1)
            found = *reinterpret_cast<Window*>(bytes);
        if (bytes != nullptr)
            XFree(bytes);
        return found;
    };
    const Window manager = named(DefaultRootWindow(display_));
    // The second look tells a living manager from one that ended and left its property on the
    // root: its window is gone, BadWindow is passed over, and named returns 0.
    return manager != 0 && named(manager) == manager;
}

bool XSession::HasWindowState(Window window, const std::string& state) {
    const Atom wanted = XInternAtom(display_, state.c_str(), False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* bytes = nullptr;
    bool found = false;
    // Reads up to 64 atoms. A window without the property gives type None, and so false.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_STATE", False), 0, 64,
                           False, XA_ATOM, &type, &format, &count, &left, &bytes) == Success &&
        type == XA_ATOM) {
        const auto* atoms = reinterpret_cast<const Atom*>(bytes);
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    if (bytes != nullptr)
        XFree(bytes);
    return found;
}

void XSession::Close(Window window) {
    // Asks the program to close the window itself rather than destroying it, so it can end in its
    // own way and with its own exit status. With NoEventMask the message goes to the client that
    // created the window.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

QByteArray XSession::Selection(const std::string& selection, const std::string& target,
                               std::chrono::milliseconds timeout) {
    // The answer comes as a property of a window of ours.
    const Window requestor =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display_, "VANTELO_TEST_SELECTION", False);
    XConvertSelection(display_, XInternAtom(display_, selection.c_str(), False),
                      XInternAtom(display_, target.c_str(), False), property, requestor,
                      CurrentTime);
    XFlush(display_);
    QByteArray data;
    const auto end = std::chrono::steady_clock::now() + timeout;
    XEvent event;
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < end) {
        answered = XCheckTypedWindowEvent(display_, requestor, SelectionNotify, &event);
        if (!answered)
            Pause(std::chrono::milliseconds(20));
    }
    // When the selection has no owner, or the owner refuses the target, the answer still comes but
    // with property None. That gives empty data, just as a timeout does.
    if (answered && event.xselection.property == property)
        data = TakeProperty(display_, requestor, property);
    XDestroyWindow(display_, requestor);
    return data;
}

ChildProcess::ChildProcess(const std::string& executable,
                           const std::vector<std::string>& arguments) {
    // The pointers borrow from executable and arguments, which outlive the call. The list is built
    // before the fork, because allocating memory in the child is not safe.
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_ = StartTiedChild(executable.c_str(), argv.data(), false);
}

pid_t StartTiedChild(const char* path, char* const argv[], bool quiet) {
    // Told here rather than by a child that ends at once: a missing server,
    // manager or program fails the test as such, not as a window never seen.
    if (access(path, X_OK) != 0)
        return -1;
    // Taken before the fork so the child can tell whether it has already been given a new parent.
    // The death signal follows the thread that forked, so that thread must live as long as the
    // child should.
    const pid_t parent = getpid();
    const pid_t child = fork();
    // Covers both the parent, which gets the child's id, and a failed fork, which gives -1.
    if (child != 0)
        return child;
    // Only what is safe between fork and exec from here on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127); // the test ended before the signal was asked for
    if (quiet) {
        // The copies made by dup2 do not inherit O_CLOEXEC: they stay open in the new program
        // while this descriptor closes.
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
    execve(path, argv, environ);
    // Reached only when execve fails. _exit skips the exit handlers and buffered output copied
    // from the parent.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        // pid_ is positive only while the child has not been reaped; Wait and Running set it to -1
        // afterwards, so a reused process id is never signalled.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // Gives 0 to 255 after a normal exit. A death by signal gives -1, as do a timeout, a
            // child that never started and a second call after the child was reaped.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        Pause(std::chrono::milliseconds(20));
    }
    return -1;
}

bool ChildProcess::Running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    // This reaps an ended child and drops its status, so a later Wait returns -1 even after a
    // normal exit.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

void Pause(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}
