// The printer chooser over a scheduler of the test's own (with-cupsd): its
// queues are offered by name, and the one chosen prints at once.
#include "printer/routes/PrinterRoute.h"
#include "program/Program.h"
#include "support/FakeWindow.h"
#include "support/PageByPage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace morvanta {
namespace {

// Each test gets a fresh fixture, and with it its own `queue`, `stoppedQueue` and `printer`.
class CupsChooser : public testing::Test, protected test::CupsdQueues {};

TEST_F(CupsChooser, TheSchedulersQueuesAreTheSystemsPrinters) {
    // Both lists are sorted because the order of the names is not part of the check. A stopped
    // queue counts as a printer too.
    std::vector<std::string> names = systemPrinterNames();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{queue, stoppedQueue};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(CupsChooser, AChosenQueueIsWrittenAndPrintsAtOnce) {
    test::TempDir dir;
    // Declared after `dir`, so it is destroyed before the directory it points to. The relative
    // morvanta.ini below depends on it.
    test::CurrentDirectory here{dir.path()};
    const std::string settings = "# biuro\ncol_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\nlpt1=/dev/null\n";
    test::writeFile("morvanta.ini", settings);
    test::FakeWindow window;
    Program program{window};
    program.start();

    // The fake window's answer has to be set before the chooser asks for it.
    window.chosenPrinter = "printer:" + queue;
    program.choosePrinter();
    ASSERT_EQ(window.printerChoicesOffered.size(), 1u);
    const std::vector<PrinterChoice>& offered = window.printerChoicesOffered[0];
    auto offers = [&](const PrinterChoice& wanted) {
        return std::find(offered.begin(), offered.end(), wanted) != offered.end();
    };
    EXPECT_TRUE(offers({queue, "printer:" + queue}));
    EXPECT_TRUE(offers({stoppedQueue, "printer:" + stoppedQueue}));
    // The device lpt1 named so far is no queue, yet it is offered too, in last place.
    EXPECT_EQ(offered.back(), (PrinterChoice{"/dev/null", "/dev/null", true}));
    // Only the value of lpt1 changes; the comment and the other keys stay byte for byte.
    EXPECT_EQ(test::readFile("morvanta.ini"),
              "# biuro\ncol_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\nlpt1=printer:" + queue + "\n");

    window.lines = {"\xBF\xF3\xB3w"};  // żółw
    program.print();
    EXPECT_TRUE(window.errors.empty());
    // The job reaches the printer through the scheduler, so the test waits for it. The second pass
    // strikes ~ over z, ` over o and / over l, with a space under w.
    EXPECT_TRUE(printer.waitUntil([](const std::string& got) { return got == "zolw\r~`/ \r\n"; }))
        << printer.received();
}

}  // namespace
}  // namespace morvanta
