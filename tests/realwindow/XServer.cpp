#include "XServer.h"

#include "XSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the display number the server writes once it accepts connections;
// empty when none comes within the time.
std::string ReadDisplay(int fd, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string number;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd waiting{fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char c = 0;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {}; // the server ended before it was ready
        if (c == '\n')
            return number.empty() ? std::string() : ":" + number;
        number += c;
    }
}

} // namespace

XServer::XServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string writeEnd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const char* argv[] = {VANTELO_XVFB, "-displayfd", writeEnd.c_str(),
                          "-screen",    "0",          screen.c_str(),
                          "-nolisten",  "tcp",        nullptr};
    // The server's notes about its font path and the like are no test output.
    pid_ = StartTiedChild(VANTELO_XVFB, const_cast<char* const*>(argv), true);
    const bool started = pid_ > 0;
    // Only the server keeps the write end: the pipe ends when it does.
    close(fds[1]);
    if (!started)
        pid_ = -1;
    else
        display_ = ReadDisplay(fds[0], std::chrono::seconds(20));
    close(fds[0]);
    if (!display_.empty())
        setenv("DISPLAY", display_.c_str(), 1);
}

XServer::~XServer() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DISPLAY");
}
