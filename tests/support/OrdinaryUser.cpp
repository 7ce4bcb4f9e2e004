/*
 * Runs an action as an unprivileged user in a forked child and brings its text back over a pipe.
 * The child changes user, runs the action, writes the result and exits; its exit status tells the
 * parent whether the user change failed. The id functions and the user change share the same
 * constants, so files given away belong to the user the child becomes.
 */
#include "support/OrdinaryUser.h"

#include <exception>
#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace morvanta::test {
namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
// Debian's "users", a group the ordinary user shares files with.
constexpr gid_t Users = 100;
constexpr int CannotChangeUser = 3;

// A write may take only part of the text, so it goes on from where the last one stopped.
void sendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        ssize_t written = write(fd, text.data() + sent, text.size() - sent);
        if (written <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

[[noreturn]] void runChild(int fd, const std::function<std::string()>& action) {
    if (!becomeOrdinaryUser()) {
        _exit(CannotChangeUser);
    }
    std::string result;
    try {
        result = action();
    } catch (const std::exception& error) {
        result = std::string("exception: ") + error.what();
    }
    sendAll(fd, result);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(0);
}

}  // namespace

bool becomeOrdinaryUser() {
    if (geteuid() != 0) {
        return true;
    }
    const gid_t groups[] = {Users};
    // The user id goes last: once root is given up, the process may no longer change its groups.
    return setgroups(1, groups) == 0 && setgid(NoGroup) == 0 && setuid(Nobody) == 0;
}

std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& action) {
    int channel[2];
    if (pipe(channel) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        close(channel[0]);
        runChild(channel[1], action);
    }
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the pipe.
    close(channel[1]);
    std::string result;
    char chunk[512];
    ssize_t got;
    while ((got = read(channel[0], chunk, sizeof chunk)) > 0) {
        result.append(chunk, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    // Waiting comes after the reading, since a child with more text than the pipe holds exits only
    // once it is drained.
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotChangeUser) {
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the ordinary user's action did not finish");
    }
    return result;
}

uid_t ordinaryUserId() { return geteuid() == 0 ? Nobody : geteuid(); }

gid_t ordinaryGroupId() { return geteuid() == 0 ? NoGroup : getegid(); }

std::optional<gid_t> sharedGroupId() {
    if (geteuid() == 0) {
        return Users;
    }
    gid_t groups[64];
    int count = getgroups(64, groups);
    // The list may include the effective group, which is skipped. When getgroups fails the count
    // is -1 and the loop does not run.
    for (int i = 0; i < count; ++i) {
        if (groups[i] != getegid()) {
            return groups[i];
        }
    }
    return std::nullopt;
}

void giveToOrdinaryUser(const std::filesystem::path& path) {
    if (chown(path.c_str(), ordinaryUserId(), ordinaryGroupId()) != 0) {
        throw std::runtime_error("cannot give " + path.string() + " to the ordinary user");
    }
}

}  // namespace morvanta::test
