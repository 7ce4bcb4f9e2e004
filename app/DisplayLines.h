#pragma once

#include <QStringList>

class QTextDocument;

namespace morvanta {

// The document's lines as the editor shows them at `columns` columns, without
// a last empty one. Blanks that hang past `columns` at the end of a line
// are left out, as the printer's line ends there.
QStringList readDisplayLines(const QTextDocument& document, int columns);

}  // namespace morvanta
