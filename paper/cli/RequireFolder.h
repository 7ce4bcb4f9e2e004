#pragma once

#include <string>

namespace morvanta::paper {

// Throws std::runtime_error, "DOING FILE: no folder F", where the folder
// that is to hold `file` is not there: said at once, not in the middle of
// the first print.
void requireFolder(const std::string& file, const std::string& doing);

}  // namespace morvanta::paper
