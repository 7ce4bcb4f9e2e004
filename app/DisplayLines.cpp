#include "app/DisplayLines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace morvanta {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

int columnAfter(int column, QChar c) { return c == u'\t' ? (column / TabColumns + 1) * TabColumns : column + 1; }

// The line without the trailing blanks that start at or past `columns`.
QString withinColumns(const QString& line, int columns) {
    qsizetype end = line.size();
    while (end > 0 && isBlank(line[end - 1])) {
        --end;
    }
    int column = 0;
    for (qsizetype i = 0; i < end; ++i) {
        column = columnAfter(column, line[i]);
    }
    while (end < line.size() && column < columns) {
        column = columnAfter(column, line[end]);
        ++end;
    }
    return line.left(end);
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
