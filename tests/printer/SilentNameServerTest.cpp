// A network printer's name looked up through a name server that takes the
// question and never answers, as one behind a link that has gone down: the
// resolver waits on it for many seconds, and the user's cancel must not.
// The resolver is pointed at it by a resolv.conf of the test's own, bound
// over the system's in a mount namespace of its own.
#include "printer/PrinterPort.h"
#include "support/CancellingWatch.h"
#include "support/PrivateMounts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvanta {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A loopback address no other test listens on.
constexpr char NameServer[] = "127.77.0.53";
// Far longer than any cancel may take.
constexpr char ResolvConf[] = "nameserver 127.77.0.53\noptions timeout:30 attempts:1\n";

// A name server that reads nothing: the questions wait in its socket.
class SilentNameServer {
public:
    SilentNameServer() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(53);
        ::inet_pton(AF_INET, NameServer, &address.sin_addr);
        bound_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    SilentNameServer(const SilentNameServer&) = delete;
    SilentNameServer& operator=(const SilentNameServer&) = delete;
    ~SilentNameServer() { ::close(socket_); }

    bool bound() const { return bound_; }
    bool wasAsked() const {
        char question[512];
        return ::recv(socket_, question, sizeof question, MSG_DONTWAIT) > 0;
    }

private:
    int socket_;
    bool bound_ = false;
};

// What became of opening `route` when the user cancelled at the watch's
// third look: how long it took, or what went wrong instead.
std::string cancelledOpening(const std::string& route, const SilentNameServer& server) {
    PrinterPort port(route);
    test::CancellingWatch watch(3);
    port.setWatch(&watch);
    const auto start = Clock::now();
    try {
        port.open();
        return "opened";
    } catch (const test::CancellingWatch::Cancelled&) {
    } catch (...) {
        return "failed otherwise";
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (!server.wasAsked()) {
        return "the name server was never asked";
    }
    return took < 200ms ? "cancelled before it waited" : took < 3s ? "cancelled in time" : "cancelled late";
}

TEST(SilentNameServer, CancelEndsTheLookUpOfAPrinterName) {
    test::TempDir folder;
    test::writeFile(folder.file("resolv.conf"), ResolvConf);
    auto said = test::withPrivateMounts([&]() -> std::string {
        SilentNameServer server;
        if (!server.bound()) {
            return "no name server";
        }
        if (::mount(folder.file("resolv.conf").c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
            return "resolv.conf not bound";
        }
        // Under .test no name is ever given to a computer, and the hosts
        // file knows none of it, so the question goes to the name server.
        return cancelledOpening("socket://printer.morvanta.test", server);
    });
    if (!said) {
        GTEST_SKIP() << "only root may mount";
    }
    EXPECT_EQ(*said, "cancelled in time");
}

}  // namespace
}  // namespace morvanta
