#include "printer/IoError.h"
#include "printer/PortDevice.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace morvanta {
namespace {

// Where the meaning is the same, the Windows number; every other error
// number moves past the table so that, say, EIO (5) never reads as
// "File access denied".
int resultCode(int error) {
    switch (error) {
    case ENOENT: return io_code::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return io_code::InvalidFilename;
    case EMFILE:
    case ENFILE: return io_code::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return io_code::AccessDenied;
    case ENOSPC: return io_code::DiskFull;
    default: return io_code::PosixErrorBase + error;
    }
}

[[noreturn]] void throwErrno(int error) { throw IoError(resultCode(error)); }

// A FIFO or socket whose reader has gone raises SIGPIPE, which would end the
// program and lose the user's text. The signal is held back while writing
// and a pending one taken away, so the write fails with EPIPE instead.
class SigpipeHold {
public:
    SigpipeHold() {
        sigemptyset(&pipeOnly_);
        sigaddset(&pipeOnly_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly_, &previous_);
    }
    SigpipeHold(const SigpipeHold&) = delete;
    SigpipeHold& operator=(const SigpipeHold&) = delete;

    void discardRaised() {
        if (!wasPending_) {
            const timespec noWait{};
            while (sigtimedwait(&pipeOnly_, nullptr, &noWait) == -1 && errno == EINTR) {
            }
        }
    }
    ~SigpipeHold() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t pipeOnly_;
    sigset_t previous_;
    bool wasPending_ = false;
};

// Only the system makes device files. A printer missing from /dev is
// "File not found", never a new plain file there that would take the print
// unseen (root may write in /dev).
int openFlags(const std::string& name) {
    int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC;
    return name.starts_with("/dev/") ? flags : flags | O_CREAT;
}

}  // namespace

PortDevice PortDevice::open(const std::string& name) {
    int fd;
    do {
        fd = ::open(name.c_str(), openFlags(name), 0666);
    } while (fd == -1 && errno == EINTR);
    if (fd == -1) {
        throwErrno(errno);
    }
    PortDevice device(fd);
    struct stat kind;
    if (::fstat(fd, &kind) != 0) {
        device.release();
        throw IoError(io_code::UnknownDeviceKind);
    }
    return device;
}

void PortDevice::write(const char* data, std::size_t size) {
    SigpipeHold hold;
    while (size > 0) {
        ssize_t written = ::write(static_cast<int>(handle_), data, size);
        if (written < 0) {
            int error = errno;
            if (error == EINTR) {
                continue;
            }
            if (error == EPIPE) {
                hold.discardRaised();
            }
            throwErrno(error);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void PortDevice::close() {
    // The descriptor is released even when close reports an error, so it is
    // never closed twice.
    int fd = static_cast<int>(std::exchange(handle_, invalid));
    if (::close(fd) != 0 && errno != EINTR) {
        throwErrno(errno);
    }
}

void PortDevice::release() noexcept {
    if (isOpen()) {
        ::close(static_cast<int>(std::exchange(handle_, invalid)));
    }
}

}  // namespace morvanta
