#pragma once

#include "printer/routes/Route.h"

namespace morvanta {

// A device, FIFO or file, opened as the port always opened one.
RoutePtr openPathRoute(const std::string& path);

}  // namespace morvanta
