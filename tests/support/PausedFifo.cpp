#include "support/PausedFifo.h"

#include <cerrno>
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
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ == -1) {
        throw std::system_error(errno, std::generic_category(), "open " + path_);
    }
}

PausedFifo::~PausedFifo() { ::close(fd_); }

bool PausedFifo::full() const {
    int held = 0;
    const int capacity = ::fcntl(fd_, F_GETPIPE_SZ);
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

bool isPrefix(const std::string& part, const std::string& whole) { return whole.compare(0, part.size(), part) == 0; }

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::system_error(errno, std::generic_category(), "getrlimit");
    }
    before_ = limit.rlim_cur;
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
}

std::string plainPrint(const std::string& line, int count, int pageLines) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += line + "\r\n";
        if (i % pageLines == 0) {
            bytes += '\f';
        }
    }
    return bytes;
}

std::string progressAt(std::size_t sent, std::size_t lineLength, int pageLines) {
    // Each line takes its length and CR LF, each page one form feed more.
    const std::size_t pageBytes = static_cast<std::size_t>(pageLines) * (lineLength + 2) + 1;
    const std::size_t page = sent / pageBytes;
    const std::size_t line = std::min<std::size_t>((sent % pageBytes) / (lineLength + 2),
                                                   static_cast<std::size_t>(pageLines) - 1);
    const std::string numbers[] = {std::to_string(page + 1), std::to_string(line + 1)};
    return "Strona " + numbers[0] + ", wiersz " + numbers[1] + "/ Page " + numbers[0] + ", line " + numbers[1];
}

}  // namespace morvanta::test
