#pragma once

#include <string>
#include <string_view>

namespace morvanta {

// The settings file's text with "lpt1=" leading to `route`: the last
// "lpt1=" line, the one the reader goes by, takes the new value; without
// one, the line is added at the end with the file's own line break (its
// first), after a break of its own where the last line has none. Every
// other byte stays as it was. A route holding a line break would split the
// line, so it throws Error.
std::string withLpt1Line(std::string_view settingsText, std::string_view route);

}  // namespace morvanta
