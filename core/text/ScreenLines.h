#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace morvanta {

// Where each screen line of one text line starts, the first at 0: at most
// `columns` columns a line, broken after a run of blanks where the next word
// would pass the last column, and inside a word only where the word alone is
// longer than the line. Blanks hang past the last column at the end of their
// line, so every line but the first starts with a non-blank. The time is
// linear in the line's length, whatever its words.
std::vector<std::size_t> screenLineStarts(std::string_view line, int columns);
std::vector<std::size_t> screenLineStarts(std::u16string_view line, int columns);

// Where the screen line that starts at `start` of `line` ends, which is
// where the next one starts, or the line's size. With it an editor re-wraps
// a long line from an edit on, only as far as its screen lines change.
std::size_t screenLineEnd(std::u16string_view line, std::size_t start, int columns);
std::size_t screenLineEnd(std::string_view line, std::size_t start, int columns);

}  // namespace morvanta
