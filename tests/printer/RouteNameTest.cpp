/*
 * Checks how the text that names a printer route is taken apart. parseRouteName splits it into a
 * kind and a target by prefix; for a socket route, parseSocketAddress then splits such a target
 * into host and port or refuses it. The last test covers where the text comes from: the settings,
 * or a default that depends on the system. These are checks on text alone, with no device or
 * connection opened.
 */
#include "printer/Lpt1.h"
#include "printer/routes/RouteName.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvanta {
namespace {

struct NameCase {
    const char* lpt1;
    RouteKind kind;
    const char* target;
};

class RouteNames : public testing::TestWithParam<NameCase> {};

// The target is what remains after the prefix, or the whole text when no prefix matches.
TEST_P(RouteNames, TellTheRouteByItsPrefixAlone) {
    RouteName route = parseRouteName(GetParam().lpt1);
    EXPECT_EQ(route.kind, GetParam().kind);
    EXPECT_EQ(route.target, GetParam().target);
}

// Anything without an exact prefix is a path, so "socket:/x", one slash short, is a path and keeps
// its full text. A prefix with nothing after it still decides the kind and leaves an empty target;
// an empty socket target is refused later, by the address parser.
INSTANTIATE_TEST_SUITE_P(
    Values, RouteNames,
    testing::Values(NameCase{"/dev/usb/lp0", RouteKind::path, "/dev/usb/lp0"},
                    NameCase{"COM1", RouteKind::path, "COM1"},
                    NameCase{"\\\\server\\matrix", RouteKind::path, "\\\\server\\matrix"},
                    NameCase{"C:\\druk\\lpt1.prn", RouteKind::path, "C:\\druk\\lpt1.prn"},
                    NameCase{"printer:Epson_LX-350", RouteKind::printer, "Epson_LX-350"},
                    NameCase{"printer:Drukarka w biurze", RouteKind::printer, "Drukarka w biurze"},
                    NameCase{"printer:", RouteKind::printer, ""},
                    // The prefixes are written in small letters, as the keys are.
                    NameCase{"Printer:x", RouteKind::path, "Printer:x"},
                    NameCase{"socket://192.168.1.20", RouteKind::socket, "192.168.1.20"},
                    NameCase{"socket:/x", RouteKind::path, "socket:/x"},
                    NameCase{"socket://", RouteKind::socket, ""}));

struct AddressCase {
    const char* target;
    // nullopt means the target must be refused.
    std::optional<SocketAddress> address;
};

class SocketAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(SocketAddresses, TakeAHostAndAPortOrTheRawPrintPort) {
    std::optional<SocketAddress> address = parseSocketAddress(GetParam().target);
    // Stops the test on a mismatch, so the expected address is known to exist when it is
    // dereferenced below.
    ASSERT_EQ(address.has_value(), GetParam().address.has_value()) << GetParam().target;
    if (address) {
        EXPECT_EQ(address->host, GetParam().address->host);
        EXPECT_EQ(address->port, GetParam().address->port);
    }
}

// Without a port, 9100 is used, but a colon with nothing after it is refused. Ports run from 1 to
// 65535 in plain digits, so 65536, 0 and "09100" all fail. An IPv6 address needs brackets, which
// are stripped from the host: in bare "fe80::1" the colons could not be told from a port
// separator. After the closing bracket only a colon and port may follow.
INSTANTIATE_TEST_SUITE_P(
    Values, SocketAddresses,
    testing::Values(AddressCase{"printer.local", SocketAddress{"printer.local", "9100"}},
                    AddressCase{"192.168.1.20:9101", SocketAddress{"192.168.1.20", "9101"}},
                    AddressCase{"[fe80::1]", SocketAddress{"fe80::1", "9100"}},
                    AddressCase{"[::1]:515", SocketAddress{"::1", "515"}},
                    AddressCase{"h:1", SocketAddress{"h", "1"}},
                    AddressCase{"h:65535", SocketAddress{"h", "65535"}},
                    AddressCase{"h:65536", std::nullopt}, AddressCase{"h:0", std::nullopt},
                    AddressCase{"h:09100", std::nullopt}, AddressCase{"h:", std::nullopt},
                    AddressCase{"h:91x", std::nullopt}, AddressCase{"h:-1", std::nullopt},
                    AddressCase{"h:9100/", std::nullopt}, AddressCase{"", std::nullopt},
                    AddressCase{":9100", std::nullopt}, AddressCase{"[::1", std::nullopt},
                    AddressCase{"[::1]9100", std::nullopt}, AddressCase{"[]", std::nullopt},
                    AddressCase{"a b", std::nullopt}, AddressCase{"fe80::1", std::nullopt}));

// The configured text is returned as it stands, even "COM1" on a system without such ports. The
// platform's default applies when the settings name no device.
TEST(Lpt1, TheSettingsLineNamesTheRouteOnEverySystem) {
    EXPECT_EQ(lpt1Device(Settings{{}, "printer:Epson"}), "printer:Epson");
    EXPECT_EQ(lpt1Device(Settings{{}, "COM1"}), "COM1");
#ifdef _WIN32
    EXPECT_EQ(lpt1Device(Settings{}), "lpt1");
#else
    EXPECT_EQ(lpt1Device(Settings{}), "/dev/lp0");
#endif
}

}  // namespace
}  // namespace morvanta
