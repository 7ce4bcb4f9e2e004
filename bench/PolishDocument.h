#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace morvanta::bench {

// A Polish text of `size` bytes in Windows-1250: words drawn from common
// Polish ones, capitalised now and then, with blanks between them and
// paragraphs ended by CR LF. The same size always gives the same text.
std::string polishDocument(std::size_t size);

// The document's lines as an editor `columns` wide shows them: broken at
// the last blank that fits, or inside a longer word.
std::vector<std::string> displayLines(const std::string& document, std::size_t columns);

}  // namespace morvanta::bench
