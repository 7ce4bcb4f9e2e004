/*
 * Opens a TCP connection to a printer and writes raw bytes to it, over one set of small wrappers
 * for Winsock and POSIX sockets. Opening parses the target, looks the host up, then tries its
 * addresses in turn under one deadline until one connects. The socket stays non-blocking from then
 * on, so each write sends what fits and waits no longer than its caller allows. Failures of the
 * connection or a write pass through throwError(), which pairs the result code with a line for the
 * user.
 */
#include "printer/routes/SocketRoute.h"

#include "printer/IoError.h"
#include "printer/routes/AwaitInTurns.h"
#include "printer/routes/RouteDetail.h"
#include "printer/routes/RouteName.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include "printer/PosixResultCode.h"

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace morvanta {
namespace {

using Clock = std::chrono::steady_clock;

// Windows' numbers for a name that no name server knows, and for one that
// none could be asked about just now.
constexpr int HostNotFound = 11001;
constexpr int HostTryAgain = 11002;

#ifdef _WIN32
using Native = SOCKET;
const Native NoSocket = INVALID_SOCKET;
constexpr int Refused = WSAECONNREFUSED;
constexpr int TimedOut = WSAETIMEDOUT;

int lastError() { return WSAGetLastError(); }
// Covers both a send that finds the buffer full and a connect that has only begun; neither is a
// failure, and callers wait for the socket to become writable.
bool wouldBlock(int error) { return error == WSAEWOULDBLOCK || error == WSAEINPROGRESS; }
int resultCode(int error) { return error; }
std::string describe(int error) { return "error " + std::to_string(error); }
void closeNative(Native socket) { closesocket(socket); }
bool setNonBlocking(Native socket) {
    u_long on = 1;
    return ioctlsocket(socket, FIONBIO, &on) == 0;
}
int sendSome(Native socket, std::string_view bytes) {
    return send(socket, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX)), 0);
}
// Waits until the socket may be written or `left` has passed; false when
// the time ran out.
bool waitWritable(Native socket, std::chrono::milliseconds left) {
    fd_set writable;
    // Winsock reports a failed connect in the exception set, not the writable one. Without this
    // set a refused connection would be waited for until the time-out.
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(socket, &writable);
    FD_SET(socket, &failed);
    // Whole seconds and the rest in microseconds: 1500 ms gives 1 and 500000.
    timeval wait{static_cast<long>(left.count() / 1000), static_cast<long>(left.count() % 1000 * 1000)};
    return select(0, nullptr, &writable, &failed, &wait) > 0;
}
int lookupError(int status) { return status == WSATRY_AGAIN ? HostTryAgain : HostNotFound; }
void startSockets() {
    // The static's initializer runs once in the process, however many routes are opened.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)started;
}
#else
using Native = int;
const Native NoSocket = -1;
constexpr int Refused = ECONNREFUSED;
constexpr int TimedOut = ETIMEDOUT;

int lastError() { return errno; }
bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS; }
int resultCode(int error) { return posixResultCode(error); }
std::string describe(int error) {
    const char* description = ::strerrordesc_np(error);
    return description ? description : "error " + std::to_string(error);
}
void closeNative(Native socket) { ::close(socket); }
// The flags are read first so that adding O_NONBLOCK keeps those already set.
bool setNonBlocking(Native socket) { return ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK) == 0; }
// A printer that closed the connection must fail the write, not end the
// program by SIGPIPE.
int sendSome(Native socket, std::string_view bytes) {
    return static_cast<int>(::send(socket, bytes.data(), std::min<std::size_t>(bytes.size(), INT_MAX), MSG_NOSIGNAL));
}
bool waitWritable(Native socket, std::chrono::milliseconds left) {
    // poll reports errors and hang-ups unasked, so a failed connect ends the wait too. A signal's
    // EINTR is no time-out and starts the poll again.
    pollfd ready{socket, POLLOUT, 0};
    int result;
    do {
        result = ::poll(&ready, 1, static_cast<int>(left.count()));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}
// Both results are already Windows' numbers, so lookUp() throws them without resultCode(). Every
// status but "try again" counts as an unknown host.
int lookupError(int status) { return status == EAI_AGAIN ? HostTryAgain : HostNotFound; }
void startSockets() {}
#endif

// A small send buffer keeps what the printer has not taken yet near it, so a
// printer that stops taking bytes is seen as stalled soon, not megabytes on.
constexpr int SendBuffer = 16 * 1024;

std::u16string causeDetail(int error, const std::string& route, const SocketAddress& address) {
    if (error == Refused) {
        return routeDetail(route, ": connection refused: the printer or print server takes no raw print on port " +
                                      address.port + ".");
    }
    if (error == TimedOut) {
        return routeDetail(route, ": timed out: no answer within " + std::to_string(ConnectTimeout.count()) +
                                      " seconds; the printer may be switched off or not on this network.");
    }
    return routeDetail(route, ": " + describe(error) + ".");
}

[[noreturn]] void throwError(int error, const std::string& route, const SocketAddress& address) {
    throw IoError(resultCode(error), causeDetail(error, route, address));
}

struct FreeAddresses {
    void operator()(addrinfo* list) const noexcept { ::freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, FreeAddresses>;

AddressList lookUp(const SocketAddress& address, const std::string& route) {
    addrinfo hints{};
    // Takes IPv4 and IPv6 addresses alike; the stream type keeps the list from repeating each
    // address for other socket types.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    int status = ::getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &list);
    if (status != 0) {
        throw IoError(lookupError(status),
                      routeDetail(route, ": host not found: no computer has this name; check the printer's name "
                                         "or address."));
    }
    return AddressList(list);
}

// Connects without blocking, so the time-out is ours and the wait is in
// turns with a look at `watch` between them; the error number when it
// fails.
int connectWithin(Native socket, const addrinfo& address, Clock::time_point deadline, PortWatch* watch) {
    // This must come before connect(), which would otherwise block for as long as the system
    // likes, out of reach of the deadline and `watch`.
    if (!setNonBlocking(socket)) {
        return lastError();
    }
    int size = SendBuffer;
    ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&size), sizeof size);
    if (::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0) {
        return 0;
    }
    int error = lastError();
    if (!wouldBlock(error)) {
        return error;
    }
    for (;;) {
        if (watch) {
            watch->check();
        }
        // Rounded up, so 0.4 ms left still waits 1 ms instead of counting as run out.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= std::chrono::milliseconds::zero()) {
            return TimedOut;
        }
        // No single wait exceeds WaitTurn, so `watch` is looked at again soon even when much of
        // the deadline is left.
        if (waitWritable(socket, std::min(left, WaitTurn))) {
            break;
        }
        if (watch) {
            watch->waited();
        }
    }
    // Writable means only that the connect has ended. SO_ERROR tells how: 0 when connected,
    // otherwise the error number to return.
    error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0) {
        return lastError();
    }
    return error;
}

class SocketRoute : public Route {
public:
    SocketRoute(Native socket, SocketAddress address, std::string route)
        : socket_(socket), address_(std::move(address)), route_(std::move(route)) {}
    // Closes the socket of a route dropped without close(), as when a write threw.
    ~SocketRoute() override {
        if (socket_ != NoSocket) {
            closeNative(socket_);
        }
    }

    std::size_t write(std::string_view bytes, std::chrono::milliseconds patience) override {
        // The deadline is fixed once, so a socket that turns writable but still takes nothing
        // cannot stretch the wait. Sending comes before waiting, so even a patience of zero makes
        // one try.
        const Clock::time_point deadline = Clock::now() + patience;
        for (;;) {
            int sent = sendSome(socket_, bytes);
            if (sent > 0) {
                // May be less than `bytes` holds; the caller sends the remainder with another
                // call.
                return static_cast<std::size_t>(sent);
            }
            int error = lastError();
            if (sent == 0 || !wouldBlock(error)) {
                throwError(error, route_, address_);
            }
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= std::chrono::milliseconds::zero() || !waitWritable(socket_, left)) {
                return 0;
            }
        }
    }

    void close() override {
        // The member is emptied first, so the destructor does not close the same number again,
        // which the system may have given to another socket by then.
        Native socket = std::exchange(socket_, NoSocket);
        closeNative(socket);
    }

    const std::string& name() const override { return route_; }

private:
    Native socket_;
    SocketAddress address_;
    std::string route_;
};

}  // namespace

RoutePtr openSocketRoute(const std::string& target, const std::string& route, PortWatch* watch) {
    std::optional<SocketAddress> address = parseSocketAddress(target);
    if (!address) {
        throw IoError(io_code::InvalidFilename,
                      routeDetail(route, ": write socket://HOST or socket://HOST:PORT, the port a number from 1 to "
                                         "65535."));
    }
    startSockets();
    // The resolver waits on its name servers as long as it likes, with no
    // way to cut it short, so the lookup is awaited in turns.
    AddressList addresses = awaitInTurns([address = *address, route] { return lookUp(address, route); }, watch);
    // All addresses share these ten seconds: if the first fails after 9 s, the second has 1 s
    // left.
    const Clock::time_point deadline = Clock::now() + ConnectTimeout;
    // Each failed attempt overwrites this, so the error thrown at the end is that of the last
    // address tried.
    int error = TimedOut;
    for (const addrinfo* each = addresses.get(); each; each = each->ai_next) {
        Native socket = ::socket(each->ai_family, each->ai_socktype, each->ai_protocol);
        if (socket == NoSocket) {
            error = lastError();
            continue;
        }
        try {
            error = connectWithin(socket, *each, deadline, watch);
        } catch (...) {
            // Until a SocketRoute takes it over, the socket has no owner, so an exception out of
            // the wait has to close it here.
            closeNative(socket);
            throw;
        }
        if (error == 0) {
            return std::make_unique<SocketRoute>(socket, *address, route);
        }
        closeNative(socket);
    }
    throwError(error, route, *address);
}

}  // namespace morvanta
