#pragma once

#include "settings/Settings.h"

#include <string>

namespace morvanta {

// The device that "lpt1" names here: Windows opens "lpt1" itself; elsewhere
// it is the first parallel port unless the settings name another sink.
std::string lpt1Device(const Settings& settings);

}  // namespace morvanta
