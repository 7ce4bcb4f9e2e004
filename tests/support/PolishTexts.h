#pragma once

#include <string>

namespace morvanta::test {

// A Polish document in Windows-1250, the same for the same seed on every
// system: common words, compound words with their hyphen, numbers with one
// ("12-13"), words as wide as a line of either pitch and wider, runs of
// blanks, tabs, and paragraphs ended by CR LF, some of them empty. The
// places where the two editors' rules could part.
std::string polishText(unsigned seed, int words);

}  // namespace morvanta::test
