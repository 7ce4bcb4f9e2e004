#pragma once

#include "printer/routes/Route.h"

#include <chrono>

namespace morvanta {

// Long enough for a print server over a slow link, short enough that a
// printer switched off does not leave the user wondering.
inline constexpr std::chrono::seconds ConnectTimeout{10};

// A printer or print server taking raw bytes on TCP. `target` is what
// follows "socket://", `route` the whole "lpt1=" value, for the error box;
// `watch`, if any, is looked at while the host is looked up and the
// connection waited for.
RoutePtr openSocketRoute(const std::string& target, const std::string& route, PortWatch* watch);

}  // namespace morvanta
