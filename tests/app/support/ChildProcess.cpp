/*
 * Starts a program with posix_spawnp, waits for it by polling waitpid, and ends it on destruction
 * if no exit status has been collected. The status is stored once the child is reaped, and later
 * waits return the stored value. runCommand adds a pipe: it reads until the output ends, then
 * waits for the status.
 */
#include "app/support/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace morvanta::test {
namespace {

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// A program ended by a signal reports 128 plus the signal's number, as shells do: SIGTERM, 15,
// gives 143.
int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& directory, int outputFd) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        // The pointers lead into command's own strings, which outlive the spawn call. The cast
        // only meets its non-const signature.
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    SpawnActions actions;
    if (!directory.empty()) {
        posix_spawn_file_actions_addchdir_np(actions.get(), directory.c_str());
    }
    if (outputFd >= 0) {
        posix_spawn_file_actions_adddup2(actions.get(), outputFd, STDOUT_FILENO);
    }
    // The error number is the return value itself, not errno.
    if (int error = posix_spawnp(&pid_, argv[0], actions.get(), nullptr, argv.data(), environ)) {
        throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    if (!status_) {
        kill(pid_, SIGTERM);
        // This wait also reaps the child, which would otherwise stay a zombie.
        if (!waitForExit(std::chrono::seconds(5))) {
            kill(pid_, SIGKILL);
            waitForExit(std::chrono::seconds(5));
        }
    }
}

void ChildProcess::signal(int signal) { ::kill(pid_, signal); }

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
        int status = 0;
        // WNOHANG gives 0 while the child still runs, so the deadline is checked next. Even a zero
        // timeout looks once.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = exitStatus(status);
        } else if (std::chrono::steady_clock::now() >= giveUp) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status_;
}

CommandResult runCommand(const std::vector<std::string>& command) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    CommandResult result;
    ChildProcess child(command, {}, pipeFds[1]);
    // This copy of the write end must go first, or read would never see the end of the output.
    close(pipeFds[1]);
    char chunk[512];
    ssize_t got;
    // Reading comes before waiting, since a child blocked on a full pipe would never exit.
    while ((got = read(pipeFds[0], chunk, sizeof chunk)) != 0) {
        if (got > 0) {
            result.output.append(chunk, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(pipeFds[0]);
    result.status = child.waitForExit(std::chrono::seconds(30));
    return result;
}

}  // namespace morvanta::test
