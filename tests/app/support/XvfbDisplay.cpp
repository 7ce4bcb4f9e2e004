#include "app/support/XvfbDisplay.h"

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace morvanta::test {
namespace {

// Xvfb writes its display's number there once it takes clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    char c;
    while (poll(&ready, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
        number.push_back(c);
    }
    return number;
}

}  // namespace

XvfbDisplay::XvfbDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    // Without -noreset the server starts afresh whenever its last client
    // leaves, and a program started meanwhile cannot connect.
    server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
        "Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
        "-noreset"});
    close(pipeFds[1]);
    std::string number = readDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
    setenv("DISPLAY", name_.c_str(), 1);
    // Qt programs draw on it, whatever platform the environment chose.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace morvanta::test
