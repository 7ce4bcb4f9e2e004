#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvanta {

// How many characters of a value the error box shows, about as wide as the
// box can be on a small screen; a longer value is cut there and marked
// "...", so that the box comes up at once and shows where the value ends.
inline constexpr std::size_t ShownValueLength = 60;

// A value the user gave, in Windows-1250, as an error box shows it: each
// control byte by its name in angle brackets ("<NUL>", "<ESC>"), since it
// would show as nothing, end the text at a NUL or break its line; each of
// the five bytes the code page leaves undefined by its number ("<81>");
// cut after ShownValueLength characters with "...". Only as much of the
// value is looked at as is shown.
std::u16string shownValue(std::string_view value);

}  // namespace morvanta
