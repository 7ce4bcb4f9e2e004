// The spooler route under Wine, whose spooler hands each job to CUPS: run
// under with-cupsd, with a scheduler of the test's own whose raw queues
// send each job to a network printer the test listens as.
#include "support/PageByPage.h"
#include "support/RouteFailure.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

using namespace std::chrono_literals;

class SpoolerRoute : public testing::Test, protected test::CupsdQueues {};

TEST_F(SpoolerRoute, PolishDocumentArrivesWholeAndEachPageBeforeItsQuestion) {
    PrinterPort port("printer:" + queue);
    test::expectPolishDocumentPageByPage(port, printer);
}

TEST_F(SpoolerRoute, UnknownPrinterNamesThePrintersThereAre) {
    PrinterPort port("printer:no-such-printer");
    auto failure = test::printFailure(port, "abc\r\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 1801);  // ERROR_INVALID_PRINTER_NAME
    EXPECT_EQ(failure->message, "I/O error 1801");
    EXPECT_EQ(failure->detail.find("printer:no-such-printer: unknown printer: no printer has this name; the printers "
                                   "here are "),
              0u)
        << failure->detail;
    EXPECT_NE(failure->detail.find(queue), std::string::npos) << failure->detail;
    EXPECT_LT(failure->took, 10s);
}

}  // namespace
}  // namespace morvanta
