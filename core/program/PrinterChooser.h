#pragma once

#include "printer/PrinterChoices.h"

#include <optional>
#include <string>
#include <vector>

namespace morvanta {

// The printer chooser: the places the program offers, and "File...", which
// asks for a file to print into (see routeForFile).
class PrinterChooser {
public:
    virtual ~PrinterChooser() = default;

    // The "lpt1=" value the user chose, or nullopt on Cancel.
    virtual std::optional<std::string> choosePrinter(const std::vector<PrinterChoice>& choices) = 0;
};

}  // namespace morvanta
