#pragma once

#include "settings/LayoutSettings.h"

#include <optional>
#include <string>

namespace morvanta {

// Everything the settings file can hold: the layout, and where "lpt1" leads
// when not to the first parallel port.
struct Settings {
    LayoutSettings layout;
    std::optional<std::string> lpt1;  // bytes after "lpt1=", as they stand
};

}  // namespace morvanta
