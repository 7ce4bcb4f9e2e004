#pragma once

#include <cstddef>
#include <string>

namespace morvanta::test {

// A plain document larger than any pipe, so that a print into a paused
// FIFO waits once the pipe is full.
inline constexpr int LongPageLines = 60;
inline constexpr int LongLineCount = 3000;
inline const std::string LongLine(80, 'x');

bool isPrefix(const std::string& part, const std::string& whole);

// The bytes the printer gets for `count` lines of `line` (plain ASCII) with
// `pageLines` lines a page, every page answered yes: each line ends in
// CR LF, each full page in a form feed.
std::string plainPrint(const std::string& line, int count, int pageLines);

// The line being sent when the printer had taken the first `sent` bytes of
// that print, as the progress window words it.
std::string progressAt(std::size_t sent, std::size_t lineLength, int pageLines);

}  // namespace morvanta::test
