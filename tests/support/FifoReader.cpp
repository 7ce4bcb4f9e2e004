#include "support/FifoReader.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta::test {

FifoReader::FifoReader(std::string path, LeaveWhen leaveWhen)
    : path_(std::move(path)), leaveWhen_(std::move(leaveWhen)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot make the FIFO " + path_);
    }
    thread_ = std::thread([this] { run(); });
}

FifoReader::~FifoReader() {
    {
        std::lock_guard lock(mutex_);
        // A reader still waiting in open() for a writer that never came is
        // released by a writer of our own.
        if (!opened_) {
            int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    thread_.join();
}

void FifoReader::run() {
    int fd = ::open(path_.c_str(), O_RDONLY);
    {
        std::lock_guard lock(mutex_);
        opened_ = true;
    }
    char chunk[512];
    ssize_t got = 0;
    while (fd >= 0 && (got = ::read(fd, chunk, sizeof chunk)) > 0) {
        std::lock_guard lock(mutex_);
        received_.append(chunk, static_cast<std::size_t>(got));
        changed_.notify_all();
        if (leaveWhen_(received_)) {
            break;
        }
    }
    if (fd >= 0) {
        ::close(fd);
    }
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
