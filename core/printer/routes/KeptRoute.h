#pragma once

#include "printer/routes/Route.h"

namespace morvanta {

// A route to no printer: every byte written is appended to `bytes`, for the
// program to look at what a command would send.
RoutePtr openKeptRoute(std::string& bytes);

}  // namespace morvanta
