#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace morvanta::test {

// A named pipe with a reader on its own thread, standing in for a printer
// that takes the bytes as they come. It reads from the moment it is made. The reader may leave while the writer
// still writes, as a printer that is switched off does.
class FifoReader {
public:
    using LeaveWhen = std::function<bool(const std::string& received)>;

    explicit FifoReader(std::string path, LeaveWhen leaveWhen = [](const std::string&) { return false; });
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    ~FifoReader();

    const std::string& path() const { return path_; }
    // Waits up to `timeout` for the received bytes to satisfy `ready`.
    bool waitUntil(const LeaveWhen& ready, std::chrono::seconds timeout = std::chrono::seconds(10));
    bool waitUntilGone(std::chrono::seconds timeout = std::chrono::seconds(10));
    std::string received();
    // Waits for the writer to close, then returns everything received.
    std::string all();

private:
    void run();

    std::string path_;
    LeaveWhen leaveWhen_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string received_;
    int fd_ = -1;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace morvanta::test
