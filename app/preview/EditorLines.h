#pragma once

#include <functional>
#include <string>
#include <vector>

namespace morvanta {

class MemoEditor;

// The editor's display lines as work for another thread: the text and the
// column count are taken now, at the cost of a copy, and the lines are
// found where the work runs.
std::function<std::vector<std::string>()> displayLinesLater(const MemoEditor& memo);

}  // namespace morvanta
