#pragma once

#include "printer/routes/Route.h"

#include <chrono>
#include <string>
#include <vector>

namespace morvanta {

// The system's printer `printer` (a CUPS queue on Linux, a spooler printer
// on Windows), sent the bytes as raw jobs, one a page. `route` is the whole
// "lpt1=" value, for the error box. `watch`, if any, is looked at while the
// printing system is waited for, and asked once it took no byte and gave no
// answer for `stallLimit`.
RoutePtr openPrinterRoute(const std::string& printer, const std::string& route, PortWatch* watch,
                          std::chrono::milliseconds stallLimit);

// The names of the system's printers, as its printer list shows them and
// "printer:NAME" takes them; none when the printing system does not answer.
std::vector<std::string> systemPrinterNames();

// The system's printers as an unknown printer's error names them.
std::string printerListText();

}  // namespace morvanta
