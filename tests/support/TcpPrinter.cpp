/*
 * Plays network printers on the loopback address, over Winsock or POSIX sockets behind a few small
 * wrappers. The reading printer accepts and drains one connection at a time on its own thread,
 * adding to a byte string and a connection count that the test's thread waits on through one mutex
 * and condition variable. The unanswering one has no thread: it fills its own listener's queue and
 * accepts nothing.
 */
#include "support/TcpPrinter.h"

#include <stdexcept>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace morvanta::test {
namespace {

#ifdef _WIN32
using Native = SOCKET;
void closeNative(Native socket) { closesocket(socket); }
void setNonBlocking(Native socket) {
    u_long on = 1;
    ioctlsocket(socket, FIONBIO, &on);
}
// The static local makes WSAStartup run once per process, however many printers are made.
void startSockets() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)started;
}
bool readable(Native socket, int ms) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    // The whole wait goes into the microseconds field, so ms must stay below 1000; a Tick of 50
    // gives 50000.
    timeval wait{0, ms * 1000};
    return select(0, &set, nullptr, nullptr, &wait) > 0;
}
#else
using Native = int;
void closeNative(Native socket) { ::close(socket); }
void setNonBlocking(Native socket) { ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK); }
void startSockets() {}
bool readable(Native socket, int ms) {
    pollfd ready{socket, POLLIN, 0};
    return ::poll(&ready, 1, ms) > 0;
}
#endif

// The header stores sockets as intptr_t, which keeps the platform's socket headers out of it.
Native native(std::intptr_t socket) { return static_cast<Native>(socket); }

// How often the thread looks whether the printer is being taken down.
constexpr int Tick = 50;
constexpr int SmallBuffer = 4096;

}  // namespace

TcpPrinter::TcpPrinter(std::uint16_t port, Reads reads) : reads_(reads) {
    startSockets();
    Native listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on);
    // Set before listening, because accepted connections take their receive buffer size from the
    // listener.
    if (reads == Reads::never) {
        int size = SmallBuffer;
        ::setsockopt(listener, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&size), sizeof size);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 4) != 0) {
        closeNative(listener);
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    // With port 0 the system picks the port at bind, so the real number is read back here.
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listener_ = static_cast<std::intptr_t>(listener);
    // Started last, since run() uses the listener at once.
    thread_ = std::thread([this] { run(); });
}

TcpPrinter::~TcpPrinter() {
    stopping_ = true;
    // The thread sees the flag within about one Tick when idle. It must have ended before the
    // listener is closed, as it still polls and accepts on it.
    thread_.join();
    closeNative(native(listener_));
}

void TcpPrinter::run() {
    while (!stopping_) {
        if (!readable(native(listener_), Tick)) {
            continue;
        }
        Native connection = ::accept(native(listener_), nullptr, nullptr);
        {
            std::lock_guard lock(mutex_);
            ++connections_;
            changed_.notify_all();
        }
        // Further connections wait in the listen queue until this one ends.
        take(static_cast<std::intptr_t>(connection));
        closeNative(connection);
    }
}

// Reads the connection to its end, or, for a printer that never reads,
// holds it until the printer is taken down.
void TcpPrinter::take(std::intptr_t connection) {
    char chunk[4096];
    while (!stopping_) {
        if (reads_ == Reads::never) {
            std::this_thread::sleep_for(std::chrono::milliseconds(Tick));
            continue;
        }
        if (!readable(native(connection), Tick)) {
            continue;
        }
        int got = static_cast<int>(::recv(native(connection), chunk, sizeof chunk, 0));
        // Zero is the sender's orderly close and a negative value an error; either ends this
        // connection, and the bytes received stay.
        if (got <= 0) {
            return;
        }
        std::lock_guard lock(mutex_);
        received_.append(chunk, static_cast<std::size_t>(got));
        changed_.notify_all();
    }
}

bool TcpPrinter::waitUntil(const Ready& ready, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    // The condition is checked before the first wait too, so bytes already here count. It runs
    // with the mutex held, so it must not call received(), which locks the same mutex.
    return changed_.wait_for(lock, timeout, [&] { return ready(received_); });
}

bool TcpPrinter::waitForConnections(int count, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

std::string TcpPrinter::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

UnansweringPrinter::UnansweringPrinter() {
    startSockets();
    Native listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 0) != 0) {
        closeNative(listener);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listener_ = static_cast<std::intptr_t>(listener);
    // More than the queue holds, none accepted.
    for (std::intptr_t& client : waiting_) {
        Native socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Connecting must not block: once the queue is full, a blocking connect would hold up the
        // constructor.
        setNonBlocking(socket);
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        client = static_cast<std::intptr_t>(socket);
    }
}

UnansweringPrinter::~UnansweringPrinter() {
    for (std::intptr_t client : waiting_) {
        closeNative(native(client));
    }
    closeNative(native(listener_));
}

}  // namespace morvanta::test
