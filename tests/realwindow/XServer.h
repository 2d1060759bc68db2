#pragma once

#include <string>
#include <sys/types.h>

// An X server of the test's own (Xvfb). It takes the first display number
// free on the machine and tells which through a pipe (-displayfd), so servers
// that start at the same time never pick the same one. While it lives,
// DISPLAY names it, for this process and for the programs it starts. Its
// one screen is `width` x `height` pixels, 24 bits deep.
class XServer {
public:
    explicit XServer(int width = 1280, int height = 1024);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N" once the server is ready; empty when it did not start.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
