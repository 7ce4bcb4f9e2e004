#include "printer/IoError.h"
#include "printer/NewFileSite.h"
#include "printer/PortDevice.h"
#include "printer/PortErrorDetail.h"
#include "printer/PosixResultCode.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace morvanta {
namespace {

DeviceKind kindOf(const struct stat& info) {
    if (S_ISCHR(info.st_mode)) return DeviceKind::characterDevice;
    if (S_ISFIFO(info.st_mode)) return DeviceKind::fifo;
    if (S_ISSOCK(info.st_mode)) return DeviceKind::socket;
    if (S_ISDIR(info.st_mode)) return DeviceKind::directory;
    if (S_ISREG(info.st_mode)) return DeviceKind::file;
    return DeviceKind::unknown;
}

DeviceKind kindOfName(const std::string& name) {
    struct stat info;
    return ::stat(name.c_str(), &info) == 0 ? kindOf(info) : DeviceKind::unknown;
}

[[noreturn]] void throwFailure(int error, const std::string& name, DeviceKind kind, const std::string& leadsTo = {}) {
    throw IoError(posixResultCode(error), portErrorDetail(error, name, kind, leadsTo));
}

// Without O_NONBLOCK, opening a FIFO waits until something reads it, and a
// terminal may wait for its carrier: the window would hang with no end. It
// stays set for the writes, whose waits have an end of their own.
constexpr int OpenFlags = O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;

int openRetrying(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd == -1 && errno == EINTR);
    return fd;
}

// A name that does not exist is made a file where it really leads, unless
// that is under /dev.
int createFile(const std::string& name) {
    NewFileSite site = newFileSite(name);
    if (site.error != 0) {
        throwFailure(site.error, name, DeviceKind::unknown, site.path);
    }
    if (isUnderDev(site.path)) {
        throwFailure(ENOENT, name, DeviceKind::unknown, site.path);
    }
    // The site is no link; one put there since is not followed.
    int fd = openRetrying(site.path, OpenFlags | O_CREAT | O_NOFOLLOW);
    if (fd == -1) {
        int error = errno;
        throwFailure(error, name, kindOfName(site.path), site.path);
    }
    return fd;
}

int openOrCreate(const std::string& name) {
    int fd = openRetrying(name, OpenFlags);
    if (fd == -1 && errno == ENOENT) {
        return createFile(name);
    }
    if (fd == -1) {
        int error = errno;
        throwFailure(error, name, kindOfName(name));
    }
    return fd;
}

// A FIFO or socket whose reader has gone raises SIGPIPE, and a file grown
// past the size limit (ulimit -f) SIGXFSZ; either would end the program and
// lose the user's text. The signal is held back on the writing thread and
// one the write raised taken away, so the write fails with EPIPE or EFBIG.
class SignalHold {
public:
    explicit SignalHold(int signal) : signal_(signal) {
        sigemptyset(&only_);
        sigaddset(&only_, signal);
        pthread_sigmask(SIG_BLOCK, &only_, &previous_);
        // Only a signal that was held back already can be pending before the
        // write: one that was not would have been delivered.
        if (sigismember(&previous_, signal) == 1) {
            sigset_t pending;
            sigpending(&pending);
            wasPending_ = sigismember(&pending, signal) == 1;
        }
    }
    SignalHold(const SignalHold&) = delete;
    SignalHold& operator=(const SignalHold&) = delete;

    void discardRaised(int error) {
        const bool raised = (signal_ == SIGPIPE && error == EPIPE) || (signal_ == SIGXFSZ && error == EFBIG);
        if (raised && !wasPending_) {
            const timespec noWait{};
            while (sigtimedwait(&only_, nullptr, &noWait) == -1 && errno == EINTR) {
            }
        }
    }
    ~SignalHold() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    int signal_;
    sigset_t only_;
    sigset_t previous_;
    bool wasPending_ = false;
};

// The signal a write to this kind of device may raise, or 0. A file raises
// SIGXFSZ only under a size limit: without one (the usual case) holding the
// signal back would cost two system calls a write for nothing.
int signalOfWrite(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::fifo:
    case DeviceKind::socket: return SIGPIPE;
    case DeviceKind::file: {
        rlimit limit{};
        const bool limited = ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY;
        return limited ? SIGXFSZ : 0;
    }
    default: return 0;
    }
}

// The system call itself, as PortDevice::write makes it (PortDevice.h).
ssize_t writeCall(int fd, const char* data, std::size_t size) {
    return static_cast<ssize_t>(::syscall(SYS_write, fd, data, size));
}

// The device is open without blocking, so a printer that stops taking bytes
// (out of paper, a paused reader, flow control) never holds the program
// beyond `patience`. Some drivers (the parallel port's) say they are ready
// while still refusing bytes; between such tries the wait is a short nap.
// `written` is what the first try gave, with errno as it left it.
std::size_t writeSome(int fd, const char* data, std::size_t size, std::chrono::milliseconds patience,
                      const std::string& name, DeviceKind kind, SignalHold* hold, ssize_t written) {
    using Clock = std::chrono::steady_clock;
    constexpr auto Nap = std::chrono::milliseconds(10);
    // Read from the clock only once the device refuses, so that a printer
    // that keeps up costs a write call and nothing more.
    std::optional<Clock::time_point> deadline;
    bool refusedWhenReady = false;
    for (;; written = writeCall(fd, data, size)) {
        if (written > 0) {
            return static_cast<std::size_t>(written);
        }
        // A device that takes nothing, say a printer whose time-out ran
        // out, would otherwise be asked forever.
        if (written == 0) {
            throw IoError(io_code::WriteFault, tookNothingDetail(name));
        }
        int error = errno;
        if (error == EINTR) {
            continue;
        }
        if (error != EAGAIN && error != EWOULDBLOCK) {
            if (hold) {
                hold->discardRaised(error);
            }
            throwFailure(error, name, kind);
        }
        const Clock::time_point now = Clock::now();
        if (!deadline) {
            deadline = now + patience;
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now);
        if (left <= std::chrono::milliseconds::zero()) {
            return 0;
        }
        if (refusedWhenReady) {
            left = std::min(left, Nap);
            ::poll(nullptr, 0, static_cast<int>(left.count()));
            refusedWhenReady = false;
            continue;
        }
        pollfd ready{fd, POLLOUT, 0};
        refusedWhenReady = ::poll(&ready, 1, static_cast<int>(left.count())) > 0;
    }
}

// A change of a terminal's settings from the background would stop the
// program when the terminal is its own controlling one; with the stop
// signal held back, the change is simply made.
int setTerminalModes(int fd, const termios& modes) {
    sigset_t stopOnly;
    sigset_t previous;
    sigemptyset(&stopOnly);
    sigaddset(&stopOnly, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &stopOnly, &previous);
    int result = ::tcsetattr(fd, TCSANOW, &modes);
    int error = errno;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return result;
}

// A serial printer behind a terminal device would otherwise get CR LF for
// every LF and whatever else the line discipline adds. The line's speed and
// framing stay as the user set them for the printer.
void makeOutputRaw(int fd, termios modes, const std::string& name) {
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (setTerminalModes(fd, modes) != 0) {
        throwFailure(errno, name, DeviceKind::characterDevice);
    }
}

}  // namespace

struct PortDevice::TerminalModes {
    int fd;
    termios before;
};

void PortDevice::RestoreTerminal::operator()(TerminalModes* modes) const noexcept {
    // Output processing happens as bytes are written, so bytes still on
    // their way keep the raw form whatever is set now.
    setTerminalModes(modes->fd, modes->before);
    delete modes;
}

PortDevice PortDevice::open(const std::string& name) {
    int fd = openOrCreate(name);
    PortDevice device(fd, name, DeviceKind::unknown);
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        throw IoError(io_code::UnknownDeviceKind, portErrorDetail(errno, name, DeviceKind::unknown));
    }
    // O_TRUNC leaves a disk as it is, but the print would not.
    if (S_ISBLK(info.st_mode)) {
        throw IoError(io_code::AccessDenied, blockDeviceDetail(name));
    }
    device.kind_ = kindOf(info);
    device.writeSignal_ = signalOfWrite(device.kind_);
    termios before;
    if (device.kind_ == DeviceKind::characterDevice && ::tcgetattr(fd, &before) == 0) {
        device.terminal_.reset(new TerminalModes{fd, before});
        makeOutputRaw(fd, before, name);
    }
    return device;
}

std::size_t PortDevice::writeHeld(const char* data, std::size_t size, std::chrono::milliseconds patience) {
    if (size == 0) {
        return 0;
    }
    int fd = static_cast<int>(handle_);
    SignalHold hold(writeSignal_);
    return writeSome(fd, data, size, patience, name_, kind_, &hold, writeCall(fd, data, size));
}

std::size_t PortDevice::writeRefused(const char* data, std::size_t size, std::chrono::milliseconds patience,
                                     long firstTry) {
    return writeSome(static_cast<int>(handle_), data, size, patience, name_, kind_, nullptr,
                     static_cast<ssize_t>(firstTry));
}

void PortDevice::close() {
    terminal_.reset();
    // The descriptor is released even when close reports an error, so it is
    // never closed twice.
    int fd = static_cast<int>(std::exchange(handle_, invalid));
    if (::close(fd) != 0 && errno != EINTR) {
        throwFailure(errno, name_, kind_);
    }
}

void PortDevice::release() noexcept {
    terminal_.reset();
    if (isOpen()) {
        ::close(static_cast<int>(std::exchange(handle_, invalid)));
    }
}

}  // namespace morvanta
