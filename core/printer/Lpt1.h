#pragma once

#include "settings/Settings.h"

#include <string>

namespace morvanta {

// Where "lpt1" leads: the route the settings name (see openRoute), else the
// first parallel port, "lpt1" on Windows and /dev/lp0 elsewhere.
std::string lpt1Device(const Settings& settings);

}  // namespace morvanta
