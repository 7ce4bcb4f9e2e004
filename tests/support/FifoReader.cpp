#include "support/FifoReader.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta::test {

FifoReader::FifoReader(std::string path, LeaveWhen leaveWhen)
    : path_(std::move(path)), leaveWhen_(std::move(leaveWhen)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the FIFO " + path_);
    }
    // Open at once, without waiting for a writer, so that the FIFO has its
    // reader before the port opens it.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ < 0) {
        throw std::runtime_error("cannot open the FIFO " + path_);
    }
    thread_ = std::thread([this] { run(); });
}

FifoReader::~FifoReader() {
    // A reader still waiting for a writer that never came sees one of our
    // own come and go.
    int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
    }
    thread_.join();
}

void FifoReader::run() {
    // A fresh FIFO polls as neither readable nor hung up until a writer has
    // come; after that, reading nothing means the writer has gone.
    pollfd waiting{fd_, POLLIN, 0};
    char chunk[512];
    while (::poll(&waiting, 1, -1) > 0) {
        ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got <= 0) {
            break;
        }
        std::lock_guard lock(mutex_);
        received_.append(chunk, static_cast<std::size_t>(got));
        changed_.notify_all();
        if (leaveWhen_(received_)) {
            break;
        }
    }
    ::close(fd_);
    std::lock_guard lock(mutex_);
    done_ = true;
    changed_.notify_all();
}

bool FifoReader::waitUntil(const LeaveWhen& ready, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return ready(received_); });
}

bool FifoReader::waitUntilGone(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return done_; });
}

std::string FifoReader::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

std::string FifoReader::all() {
    waitUntilGone();
    std::lock_guard lock(mutex_);
    return received_;
}

}  // namespace morvanta::test
