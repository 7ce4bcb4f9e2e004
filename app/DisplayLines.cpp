#include "app/DisplayLines.h"

#include "app/Cp1250.h"
#include "text/DisplayColumns.h"
#include "text/ScreenLines.h"

#include <QTextBlock>
#include <QTextDocument>

namespace morvanta {
namespace {

// The line without the trailing blanks that start at or past `columns`.
QString withinColumns(const QString& line, int columns) {
    const std::string bytes = cp1250::fromQString(line);
    return line.left(static_cast<qsizetype>(morvanta::withinColumns(bytes, columns).size()));
}

}  // namespace

QStringList readDisplayLines(const QTextDocument& document, int columns) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const std::u16string_view characters(reinterpret_cast<const char16_t*>(text.constData()),
                                             static_cast<std::size_t>(text.size()));
        const std::vector<std::size_t> starts = screenLineStarts(characters, columns);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : characters.size();
            lines.append(withinColumns(text.mid(static_cast<qsizetype>(starts[i]),
                                                static_cast<qsizetype>(end - starts[i])),
                                       columns));
        }
    }
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

}  // namespace morvanta
