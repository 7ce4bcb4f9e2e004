// The spooler route under Wine, whose spooler hands each job to CUPS: run
// under with-cupsd, with a scheduler of the test's own whose raw queues
// send each job to a network printer the test listens as.
#include "support/PolishDocument.h"
#include "support/RouteFailure.h"
#include "support/TcpPrinter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace morvanta {
namespace {

using namespace std::chrono_literals;

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) {
        throw std::runtime_error(std::string("run under with-cupsd, which sets ") + name);
    }
    return value;
}

class SpoolerRoute : public testing::Test {
protected:
    const std::string queue = fromEnvironment("MORVANTA_QUEUE");
    test::TcpPrinter printer{static_cast<std::uint16_t>(std::stoi(fromEnvironment("MORVANTA_QUEUE_PRINTER_PORT")))};
};

TEST_F(SpoolerRoute, PolishDocumentArrivesWholeAndEachPageBeforeItsQuestion) {
    PrinterPort port("printer:" + queue);
    std::vector<bool> arrivals = test::polish_document::print(port, [&](const std::string& sentSoFar) {
        return printer.waitUntil([&](const std::string& received) { return received == sentSoFar; });
    });
    EXPECT_EQ(arrivals, std::vector<bool>(6, true));
    EXPECT_TRUE(printer.waitUntil([](const std::string& r) { return r == test::polish_document::all(); }))
        << printer.received();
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
