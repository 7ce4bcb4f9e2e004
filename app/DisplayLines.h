#pragma once

#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace morvanta {

// The document's lines as the editor shows them at `columns` columns, as
// the bytes the printer is to get, without a last empty one. Blanks that
// hang past `columns` at the end of a line are left out, as the printer's
// line ends there.
std::vector<std::string> readDisplayLines(const QTextDocument& document, int columns);
// The same of the document's raw text, paragraphs parted by separators, as
// toRawText() gives it: a copy taken at once may be read on another thread.
std::vector<std::string> readDisplayLines(std::u16string_view text, int columns);

}  // namespace morvanta
