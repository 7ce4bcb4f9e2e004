/*
 * Provides two ways to make a writer run into a limit: a pipe that stays unread until drained, and
 * a lowered file size limit for the process. The pipe's reading end is open from construction, so
 * a writer can open it at once, and its fill level is queried without taking bytes out. The limit
 * object swaps standard output and error for /dev/null first and puts everything back on
 * destruction.
 */
#include "support/PausedFifo.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta::test {

PausedFifo::PausedFifo(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) {
        throw std::system_error(errno, std::generic_category(), "mkfifo " + path_);
    }
    // O_NONBLOCK lets the open succeed before there is a writer; a plain read-only open would wait
    // for one.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ == -1) {
        throw std::system_error(errno, std::generic_category(), "open " + path_);
    }
}

PausedFifo::~PausedFifo() { ::close(fd_); }

bool PausedFifo::full() const {
    int held = 0;
    const int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
    // With a capacity of 65536 bytes and 4096-byte pages, the pipe counts as full from 61441 bytes
    // on.
    return ::ioctl(fd_, FIONREAD, &held) == 0 && capacity > 0 && held > capacity - ::getpagesize();
}

std::size_t PausedFifo::held() const {
    int held = 0;
    return ::ioctl(fd_, FIONREAD, &held) == 0 ? static_cast<std::size_t>(held) : 0;
}

std::string PausedFifo::drainUntilClosed() {
    std::string all;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got > 0) {
            all.append(chunk, static_cast<std::size_t>(got));
        } else if (got == 0) {
            // A read of 0 means no writer has the pipe open, so a call before one has opened it
            // returns an empty string at once.
            return all;
        } else if (errno == EAGAIN) {
            // The writer still holds its end; wait for bytes or its close.
            pollfd ready{fd_, POLLIN, 0};
            if (::poll(&ready, 1, 10000) == 0) {
                throw std::runtime_error("the writer neither wrote nor closed " + path_);
            }
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "read " + path_);
        }
    }
}


FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    // Text buffered so far is flushed while the descriptors still lead to the real output.
    std::fflush(stdout);
    std::fflush(stderr);
    output_ = ::dup(STDOUT_FILENO);
    errors_ = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "getrlimit");
    }
    before_ = limit.rlim_cur;
    // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "setrlimit");
    }
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = before_;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Flushed before the descriptors are put back, so output buffered under the limit still goes
    // to /dev/null.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(output_, STDOUT_FILENO);
    ::dup2(errors_, STDERR_FILENO);
    ::close(output_);
    ::close(errors_);
}

}  // namespace morvanta::test
