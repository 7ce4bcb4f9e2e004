#pragma once

#include <QStringList>

#include <optional>

class QTextDocument;

namespace morvanta {

// The document's lines exactly as its layout shows them on screen, without
// a last empty one. Blanks that hang past `columns` at the end of a line
// are left out, as the printer's line ends there; without a column count
// every line stays whole.
QStringList readDisplayLines(const QTextDocument& document, std::optional<int> columns);

}  // namespace morvanta
