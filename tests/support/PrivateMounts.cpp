/*
 * Runs an action in a forked root child whose mounts are detached from the rest of the system, and
 * returns its text through a pipe. A fixed text in the same pipe reports that the namespace could
 * not be set up. The tmpfs helper is meant to be called from within such an action.
 */
#include "support/PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvanta::test {
namespace {

// Reserved: an action returning exactly this text would be taken for a failed setup.
constexpr char CannotMount[] = "cannot mount";

}  // namespace

std::optional<std::string> withPrivateMounts(const std::function<std::string()>& action) {
    int channel[2];
    if (::geteuid() != 0 || ::pipe(channel) != 0) {
        return std::nullopt;
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string said = CannotMount;
        // A new namespace may still share mount events with the old one; marking the whole tree
        // private stops mounts from spreading back.
        if (::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) {
            said = action();
        }
        [[maybe_unused]] ssize_t sent = ::write(channel[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string said;
    char chunk[256];
    ssize_t got;
    while ((got = ::read(channel[0], chunk, sizeof chunk)) > 0) {
        said.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    if (said == CannotMount) {
        return std::nullopt;
    }
    return said;
}

bool mountTmpfs(const std::string& folder, const std::string& size, const std::function<void()>& fill) {
    const std::string options = "size=" + size;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return false;
    }
    if (!fill) {
        return true;
    }
    fill();
    // The remount keeps the contents that fill wrote and only takes away writing.
    return ::mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, options.c_str()) == 0;
}

}  // namespace morvanta::test
