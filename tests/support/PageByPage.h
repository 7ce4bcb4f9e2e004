#pragma once

#include "printer/PrinterPort.h"
#include "support/PolishPages.h"
#include "support/TcpPrinter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvanta::test {

// Prints the Polish document through `port`, whose route ends at `printer`,
// and checks that each page has reached the printer when its question
// comes, and the whole document at the end.
inline void expectPolishDocumentPageByPage(PrinterPort& port, TcpPrinter& printer) {
    std::vector<bool> arrivals = polish_pages::print(port, [&](const std::string& sentSoFar) {
        return printer.waitUntil([&](const std::string& received) { return received == sentSoFar; });
    });
    EXPECT_EQ(arrivals, std::vector<bool>(6, true));
    EXPECT_TRUE(printer.waitUntil([](const std::string& r) { return r == polish_pages::all(); }))
        << printer.received();
}

// What with-cupsd tells the command it runs.
inline std::string fromCupsd(const char* name) {
    const char* value = std::getenv(name);
    if (!value) {
        throw std::runtime_error(std::string("run under with-cupsd, which sets ") + name);
    }
    return value;
}

// The queues of the scheduler that with-cupsd started, and the network
// printer they print on.
struct CupsdQueues {
    const std::string queue = fromCupsd("MORVANTA_QUEUE");
    const std::string stoppedQueue = fromCupsd("MORVANTA_STOPPED_QUEUE");
    TcpPrinter printer{static_cast<std::uint16_t>(std::stoi(fromCupsd("MORVANTA_QUEUE_PRINTER_PORT")))};
};

}  // namespace morvanta::test
