#include "app/DisplayLines.h"

#include "app/Cp1250.h"
#include "text/DisplayColumns.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace morvanta {
namespace {

// The line without the trailing blanks that start at or past `columns`.
QString withinColumns(const QString& line, int columns) {
    const std::string bytes = cp1250::fromQString(line);
    return line.left(static_cast<qsizetype>(morvanta::withinColumns(bytes, columns).size()));
}

}  // namespace

QStringList readDisplayLines(const QTextDocument& document, std::optional<int> columns) {
    // Qt lays a large document out bit by bit while idle; asking where the
    // last block lies lays out all of it.
    document.documentLayout()->blockBoundingRect(document.lastBlock());
    QStringList lines;
    bool lastIsEmpty = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine screenLine = layout->lineAt(i);
            QString line = text.mid(screenLine.textStart(), screenLine.textLength());
            lastIsEmpty = line.isEmpty();
            lines.append(columns ? withinColumns(line, *columns) : line);
        }
    }
    if (lastIsEmpty) {
        lines.removeLast();
    }
    return lines;
}

}  // namespace morvanta
