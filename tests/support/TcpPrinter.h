#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <array>
#include <mutex>
#include <string>
#include <thread>

namespace morvanta::test {

// A network printer on 127.0.0.1 taking raw bytes, one connection after
// another as a printer does, on a thread of its own. One that never reads
// accepts and then leaves the bytes unread, as a printer out of paper does
// once its buffer is full; its receive buffer is small, so that comes soon.
class TcpPrinter {
public:
    enum class Reads { yes, never };

    // Port 0 takes any free one.
    explicit TcpPrinter(std::uint16_t port = 0, Reads reads = Reads::yes);
    TcpPrinter(const TcpPrinter&) = delete;
    TcpPrinter& operator=(const TcpPrinter&) = delete;
    ~TcpPrinter();

    std::uint16_t port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

    using Ready = std::function<bool(const std::string& received)>;
    // Waits up to `timeout` for the received bytes to satisfy `ready`.
    bool waitUntil(const Ready& ready, std::chrono::seconds timeout = std::chrono::seconds(30));
    bool waitForConnections(int count, std::chrono::seconds timeout = std::chrono::seconds(30));
    std::string received();

private:
    void run();
    void take(std::intptr_t connection);

    Reads reads_;
    std::intptr_t listener_;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string received_;
    int connections_ = 0;
    std::thread thread_;
};

// A network printer on 127.0.0.1 that answers no connection: its listener's
// queue of connections waiting to be accepted is full, so a new one waits
// until the connecting side gives up, as with a printer switched off.
class UnansweringPrinter {
public:
    UnansweringPrinter();
    UnansweringPrinter(const UnansweringPrinter&) = delete;
    UnansweringPrinter& operator=(const UnansweringPrinter&) = delete;
    ~UnansweringPrinter();

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::intptr_t listener_;
    std::array<std::intptr_t, 4> waiting_{};
    std::uint16_t port_ = 0;
};

}  // namespace morvanta::test
