// What the printer chooser offers: the devices found in a device folder,
// and the list with where printing goes now marked.
#include "printer/PrinterChoices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace morvanta {
namespace {

using Choices = std::vector<PrinterChoice>;

// A name counts when "lp" is followed by digits and nothing else, so "lp", "lpx" and "lp1a" drop
// out. Numbers are compared as numbers, putting lp2 before lp10, where sorting as text would
// reverse them. The devices under usb follow all the parallel ones, even where their numbers are
// lower.
TEST(PrinterDevices, ParallelThenUsbEachInNumberOrder) {
    test::TempDir dev;
    // Has to exist before the loop writes files beneath it.
    std::filesystem::create_directory(dev.path() / "usb");
    for (const char* name : {"lp10", "lp2", "lp0", "usb/lp1", "usb/lp0", "lp", "lpx", "lp1a", "tty0", "usb/hiddev0",
                             "usb/lp"}) {
        test::writeFile(dev.file(name), "");
    }
    std::filesystem::create_directory(dev.path() / "lp3");  // a device folder holds such names; no printer
    auto in = [&](const char* name) { return (dev.path() / name).string(); };
    auto inUsb = [&](const char* name) { return (dev.path() / "usb" / name).string(); };
    EXPECT_EQ(printerDevicesIn(dev.path()),
              (std::vector<std::string>{in("lp0"), in("lp2"), in("lp3"), in("lp10"), inUsb("lp0"), inUsb("lp1")}));
}

// A missing folder is treated like an empty one: the result is an empty list, not an exception.
TEST(PrinterDevices, AFolderWithoutThemOrMissingGivesNone) {
    test::TempDir dev;
    EXPECT_TRUE(printerDevicesIn(dev.path()).empty());
    EXPECT_TRUE(printerDevicesIn(dev.path() / "gone").empty());
}

// One current route and the whole list expected for it. An entry written with two values is
// unmarked; a third value of true marks the current one.
struct ChoicesCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string current;
    Choices expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoicesCase. Failures then show the case's name instead of a dump of its contents.
void PrintTo(const ChoicesCase& c, std::ostream* os) { *os << c.name; }

class PrinterChoicesTest : public testing::TestWithParam<ChoicesCase> {};

// The printers and devices are the same for every case; the current route alone varies. Printers
// are shown by bare name but routed as "printer:" plus the name, while a device's path serves as
// both.
TEST_P(PrinterChoicesTest, PrintersThenDevicesWithTheCurrentOneMarked) {
    EXPECT_EQ(printerChoices({"Oki", "Epson_LX"}, {"/dev/lp0", "/dev/usb/lp0"}, GetParam().current),
              GetParam().expected);
}

// A current route that is already in the list is marked where it stands, without changing the
// order. One that is not is added as a fifth entry, with its full text as the label:
// "printer:Star" is shown whole, unlike the "Oki" of a printer that was found.
INSTANTIATE_TEST_SUITE_P(
    Currents, PrinterChoicesTest,
    testing::Values(ChoicesCase{"APrinter",
                                "printer:Epson_LX",
                                {{"Oki", "printer:Oki"},
                                 {"Epson_LX", "printer:Epson_LX", true},
                                 {"/dev/lp0", "/dev/lp0"},
                                 {"/dev/usb/lp0", "/dev/usb/lp0"}}},
                    ChoicesCase{"ADevice",
                                "/dev/lp0",
                                {{"Oki", "printer:Oki"},
                                 {"Epson_LX", "printer:Epson_LX"},
                                 {"/dev/lp0", "/dev/lp0", true},
                                 {"/dev/usb/lp0", "/dev/usb/lp0"}}},
                    // A file, a network printer or a printer that is gone is
                    // still where printing goes: it is offered last.
                    ChoicesCase{"AFileOfferedLast",
                                "/home/ala/wydruk.prn",
                                {{"Oki", "printer:Oki"},
                                 {"Epson_LX", "printer:Epson_LX"},
                                 {"/dev/lp0", "/dev/lp0"},
                                 {"/dev/usb/lp0", "/dev/usb/lp0"},
                                 {"/home/ala/wydruk.prn", "/home/ala/wydruk.prn", true}}},
                    ChoicesCase{"APrinterThatIsGone",
                                "printer:Star",
                                {{"Oki", "printer:Oki"},
                                 {"Epson_LX", "printer:Epson_LX"},
                                 {"/dev/lp0", "/dev/lp0"},
                                 {"/dev/usb/lp0", "/dev/usb/lp0"},
                                 {"printer:Star", "printer:Star", true}}}),
    [](const auto& named) { return std::string(named.param.name); });

// With both lists empty the result is exactly one entry, so the chooser still has something to
// mark.
TEST(PrinterChoicesEdges, NothingFoundStillOffersTheCurrentRoute) {
    EXPECT_EQ(printerChoices({}, {}, "socket://10.0.0.7"), (Choices{{"socket://10.0.0.7", "socket://10.0.0.7", true}}));
}

// The devices of Windows answer to either case, so its default "lpt1" is
// the offered LPT1.
TEST(PrinterChoicesEdges, WindowsPortsMatchInEitherCase) {
    // Where case matters, "lpt1" equals none of the three ports and is added after them as an
    // entry of its own. On Windows the match keeps the offered spelling, and the list stays at
    // three.
    const Choices choices = printerChoices({}, {"LPT1", "LPT2", "LPT3"}, "lpt1");
#ifdef _WIN32
    EXPECT_EQ(choices, (Choices{{"LPT1", "LPT1", true}, {"LPT2", "LPT2"}, {"LPT3", "LPT3"}}));
#else
    EXPECT_EQ(choices.back(), (PrinterChoice{"lpt1", "lpt1", true}));
#endif
}

}  // namespace
}  // namespace morvanta
