#pragma once

#include "printer/PrinterPort.h"
#include "support/TempDir.h"

#include <string>

namespace morvanta::test {

// A printer port that writes into a file of its own, for the test to read.
struct FilePrinter {
    TempDir dir;
    std::string sink = dir.file("printer.out");
    PrinterPort port{sink};

    std::string printed() const { return readFile(sink); }
};

}  // namespace morvanta::test
