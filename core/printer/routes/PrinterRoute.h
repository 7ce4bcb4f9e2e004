#pragma once

#include "printer/routes/Route.h"

namespace morvanta {

// The system's printer `printer` (a CUPS queue on Linux, a spooler printer
// on Windows), sent the bytes as raw jobs, one a page. `route` is the whole
// "lpt1=" value, for the error box.
RoutePtr openPrinterRoute(const std::string& printer, const std::string& route);

}  // namespace morvanta
