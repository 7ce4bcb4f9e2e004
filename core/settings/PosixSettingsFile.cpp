#include "settings/SettingsFile.h"

#include "system/Descriptor.h"
#include "text/Cp1250.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace morvanta {
namespace {

using Clock = std::chrono::steady_clock;

SettingsFileText failed(const std::string& why) { return {std::nullopt, why}; }

SettingsFileText failedWith(int error) {
    return {std::nullopt, std::generic_category().message(error), error == ENOENT};
}

enum class Wait { ready, slicePassed, deadlinePassed };

// Some kernels never report the hang-up of a writer that opened the FIFO
// before its reader did, so the wait is cut into slices and the caller reads
// again after each: a read of nothing once the writer has gone is the end.
constexpr std::chrono::milliseconds PollSlice{50};

// Waits for `fd` to have something to read or to hang up, for at most one
// slice and never past `deadline`.
Wait waitReadable(int fd, Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        return Wait::deadlinePassed;
    }
    pollfd watched{fd, POLLIN, 0};
    int ready = ::poll(&watched, 1, static_cast<int>(std::min(left, PollSlice).count()));
    return ready > 0 ? Wait::ready : Wait::slicePassed;
}

}  // namespace

// The file is opened without blocking, so that a FIFO nothing writes to
// never holds start-up in open(); the reading then waits only as long as
// SettingsFileWait allows. A read of nothing counts as the end only once
// something was read or poll has seen the file readable: a FIFO that no
// writer has opened yet also reads as nothing.
SettingsFileText readSettingsFile(const std::filesystem::path& name) {
    Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return failedWith(errno);
    }
    const Clock::time_point deadline = Clock::now() + SettingsFileWait;
    std::string bytes;
    char chunk[65536];
    bool sawReady = false;
    for (;;) {
        ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
            if (bytes.size() > SettingsFileLimit) {
                return failed("it is larger than " + std::to_string(SettingsFileLimit >> 20) + " MiB");
            }
            continue;
        }
        if (got == 0 && (sawReady || !bytes.empty())) {
            return {std::move(bytes), {}};
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && errno != EAGAIN) {
            return failedWith(errno);
        }
        Wait waited = waitReadable(file.get(), deadline);
        if (waited == Wait::deadlinePassed) {
            return failed("it is no plain file and did not end within " +
                          std::to_string(SettingsFileWait.count() / 1000) + " seconds");
        }
        sawReady = sawReady || waited == Wait::ready;
    }
}

std::u16string valueErrorDetail(std::string_view key, std::size_t line) {
    return u"Line " + cp1250::decode(std::to_string(line)) + u" of morvanta.ini, key " + cp1250::decode(key) +
           u": a whole number is wanted, such as 80 or $50, with nothing after it.";
}

}  // namespace morvanta
