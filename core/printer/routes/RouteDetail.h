#pragma once

#include "errors/ShownValue.h"
#include "text/Cp1250.h"

#include <string>
#include <string_view>

namespace morvanta {

// The line under a route's error message: the route as the settings name it,
// shown as settings values are, then `cause` (Windows-1250, from ": " on).
inline std::u16string routeDetail(const std::string& route, std::string_view cause) {
    return shownValue(route) + cp1250::decode(cause);
}

}  // namespace morvanta
