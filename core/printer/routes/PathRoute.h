#pragma once

#include "printer/routes/Route.h"

namespace morvanta {

// A device, FIFO or file, opened as the port always opened one; a cancel
// seen through `watch` (if any) ends a wait in the opening.
RoutePtr openPathRoute(const std::string& path, PortWatch* watch);

}  // namespace morvanta
