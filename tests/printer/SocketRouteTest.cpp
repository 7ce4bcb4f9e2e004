// The raw TCP route against a listener of the test's own, standing in for a
// network printer.
#include "printer/routes/SocketRoute.h"
#include "support/CancellingWatch.h"
#include "support/PageByPage.h"
#include "support/RouteFailure.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace morvanta {
namespace {

using namespace std::chrono_literals;
using test::TcpPrinter;

#ifdef _WIN32
constexpr int ConnectionRefused = 10061;
constexpr int TimedOut = 10060;
#else
constexpr int ConnectionRefused = 1000 + ECONNREFUSED;
constexpr int TimedOut = 1000 + ETIMEDOUT;
#endif

TEST(SocketRoute, PolishDocumentArrivesWholeAndEachPageBeforeItsQuestion) {
    TcpPrinter printer;
    PrinterPort port("socket://" + printer.address());
    test::expectPolishDocumentPageByPage(port, printer);
    // One connection a command: two pitch commands, two prints.
    EXPECT_TRUE(printer.waitForConnections(4));
}

TEST(SocketRoute, PrinterThatNeverReadsEndsInTimedOutAfterTheStallLimit) {
    TcpPrinter printer(0, TcpPrinter::Reads::never);
    PrinterPort port("socket://" + printer.address(), 1s);
    // Far more than the buffers on both sides hold.
    auto failure = test::printFailure(port, std::string(8 << 20, 'x'));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, io_code::WriteFault);
    EXPECT_EQ(failure->message, "I/O error 29");
    EXPECT_NE(failure->detail.find("socket://" + printer.address() + ": timed out: the printer took no byte for 1 second;"),
              std::string::npos)
        << failure->detail;
    EXPECT_GE(failure->took, 1s);
    EXPECT_LT(failure->took, 15s);
}

// A port on this machine that nothing listens on: bound, so no other
// program takes it while the test runs, but not listening.
class ClosedPort {
public:
    ClosedPort() {
        TcpPrinter probe;  // starts the sockets on Windows
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() {
#ifdef _WIN32
        closesocket(socket_);
#else
        ::close(socket_);
#endif
    }
    std::string route() const { return "socket://127.0.0.1:" + std::to_string(port_); }

private:
#ifdef _WIN32
    SOCKET socket_;
#else
    int socket_;
#endif
    std::uint16_t port_ = 0;
};

TEST(SocketRoute, NoListenerIsConnectionRefusedAtOnce) {
    ClosedPort closed;
    PrinterPort port(closed.route());
    auto failure = test::printFailure(port, "abc");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, ConnectionRefused);
    EXPECT_EQ(failure->detail.find(closed.route() + ": connection refused"), 0u) << failure->detail;
    EXPECT_LT(failure->took, 5s);
}

TEST(SocketRoute, UnknownHostIsHostNotFound) {
    // No name under .invalid is ever given to a computer.
    PrinterPort port("socket://no-such-printer.invalid");
    auto failure = test::printFailure(port, "abc");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->code == 11001 || failure->code == 11002) << failure->code;
    EXPECT_EQ(failure->detail.find("socket://no-such-printer.invalid: host not found"), 0u) << failure->detail;
}

TEST(SocketRoute, MalformedAddressIsAnInvalidName) {
    for (const char* route : {"socket://printer:99999", "socket://", "socket://[::1"}) {
        PrinterPort port(route);
        auto failure = test::printFailure(port, "abc");
        ASSERT_TRUE(failure) << route;
        EXPECT_EQ(failure->code, io_code::InvalidFilename) << route;
        EXPECT_EQ(failure->message, "Invalid filename");
        EXPECT_NE(failure->detail.find("socket://HOST:PORT"), std::string::npos) << failure->detail;
    }
}

TEST(SocketRoute, PrinterThatDoesNotAnswerTimesOut) {
    test::UnansweringPrinter printer;
    const std::string route = "socket://" + printer.address();
    PrinterPort port(route);
    auto failure = test::printFailure(port, "abc");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, TimedOut);
    EXPECT_EQ(failure->detail.find(route + ": timed out: no answer within 10 seconds"), 0u) << failure->detail;
    EXPECT_GE(failure->took, ConnectTimeout - 1s);
    EXPECT_LT(failure->took, ConnectTimeout + 10s);
}

// The user need not sit out the connection's time-out: a cancel ends the
// wait within a turn of it.
TEST(SocketRoute, CancelEndsTheWaitForAPrinterThatDoesNotAnswer) {
    test::UnansweringPrinter printer;
    PrinterPort port("socket://" + printer.address());
    const auto took = test::openUntilCancelled(port, 3);
    EXPECT_GE(took, 200ms) << "did not wait for the printer at all";
    EXPECT_LT(took, ConnectTimeout / 2);
}

}  // namespace
}  // namespace morvanta
