#pragma once

#include <string>
#include <vector>

class QTextDocument;

namespace morvanta {

// The document's lines as the editor shows them at `columns` columns, as
// the bytes the printer is to get, without a last empty one. Blanks that
// hang past `columns` at the end of a line are left out, as the printer's
// line ends there.
std::vector<std::string> readDisplayLines(const QTextDocument& document, int columns);

}  // namespace morvanta
