#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// Xlib's window id and display, without its header: its macros clash with
// ordinary C++ names.
using Window = unsigned long;
struct _XDisplay;

// Drives a real program window on an X server (Xvfb in the tests) the way a
// user does: finds it by title, looks at it, clicks into it and closes it.
class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Connected() const { return display_ != nullptr; }

    // The top-level window with this title, waiting up to `timeout`; 0 if none.
    Window FindWindow(const std::string& title, std::chrono::milliseconds timeout);
    // How many viewable top-level windows carry this title.
    int CountWindows(const std::string& title);
    QSize ClientSize(Window window);
    // Where the client area's top-left pixel lies on the screen.
    QPoint ScreenPosition(Window window);
    // The window's frame on the screen: the client's own place when no
    // window manager frames it.
    QRect FrameRect(Window window);
    // The screen's root window: its picture is what the user sees.
    Window Root();
    QImage Grab(Window window);
    // Press and release the first mouse button at a point of the client area.
    void Click(Window window, int x, int y);
    // The same with the third button, the one that opens context menus.
    void RightClick(Window window, int x, int y);
    // Presses and releases a key (an X keysym such as XK_Home) on whatever has the focus.
    void Key(unsigned long keysym);
    // Window faults the system may throw at a program.
    void Resize(Window window, int width, int height);
    void Iconify(Window window);
    void Unmap(Window window);
    void Map(Window window);
    void ExposeBurst(Window window, int count);
    // Whether a window manager has announced itself on the screen.
    bool WindowManagerRunning();
    // Whether the window's _NET_WM_STATE lists `state`, such as
    // "_NET_WM_STATE_FULLSCREEN": what the window manager takes the window for.
    bool HasWindowState(Window window, const std::string& state);
    // Asks the window to close, as a window manager's close button does.
    void Close(Window window);
    // What the owner of a selection (such as "CLIPBOARD") gives for a target
    // type (such as "image/png"), asked as a pasting program asks; empty when
    // it gives nothing within `timeout`.
    QByteArray Selection(const std::string& selection, const std::string& target,
                         std::chrono::milliseconds timeout);

private:
    void ClickButton(Window window, int x, int y, unsigned int button);

    _XDisplay* display_ = nullptr;
};

// Starts `path` with `argv` (ended by a null) as a child that is killed when
// this process ends, however it ends: a test that aborts leaves no server,
// window manager or program behind holding the test run's output open.
// Quiet, its output goes nowhere. The child's id, or -1 when `path` is no
// program to run or no child could be made.
pid_t StartTiedChild(const char* path, char* const argv[], bool quiet);

// A child process started from an executable path and its arguments,
// waited for at the end.
class ChildProcess {
public:
    explicit ChildProcess(const std::string& executable,
                          const std::vector<std::string>& arguments = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code, or -1 when it did not end normally within `timeout`.
    int Wait(std::chrono::milliseconds timeout);
    bool Running();

private:
    pid_t pid_ = -1;
};

// Waits while the event loops of both sides catch up.
void Pause(std::chrono::milliseconds duration);
