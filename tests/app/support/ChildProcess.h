#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace morvanta::test {

// A program started by the test, ended when the object goes if it has not
// ended by itself.
class ChildProcess {
public:
    // Starts `command` in `directory`, or in the current one if it is empty.
    // With `outputFd`, its standard output goes there.
    explicit ChildProcess(const std::vector<std::string>& command, const std::string& directory = {},
                          int outputFd = -1);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Sends the program `signal`, as the system would.
    void signal(int signal);

    // The exit status once the program has ended, or nothing after `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct CommandResult {
    std::optional<int> status;  // nothing when it did not end in time
    std::string output;
};

// Runs a short command to its end and returns what it wrote.
CommandResult runCommand(const std::vector<std::string>& command);

}  // namespace morvanta::test
