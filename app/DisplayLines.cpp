#include "app/DisplayLines.h"

#include "text/DisplayColumns.h"
#include "text/EditorText.h"
#include "text/ScreenLines.h"

#include <QTextDocument>

namespace morvanta {
namespace {

// The screen lines of one paragraph, appended to `lines`.
void appendDisplayLines(std::u16string_view paragraph, int columns, std::vector<std::string>& lines) {
    const std::vector<std::size_t> starts = screenLineStarts(paragraph, columns);
    // One conversion for the whole paragraph where each character is one
    // byte, as the editor's text always is; else line by line.
    const std::string bytes = documentBytes(paragraph);
    const bool byteEach = bytes.size() == paragraph.size();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : paragraph.size();
        std::string own;
        std::string_view line;
        if (byteEach) {
            line = std::string_view(bytes).substr(starts[i], end - starts[i]);
        } else {
            own = documentBytes(paragraph.substr(starts[i], end - starts[i]));
            line = own;
        }
        lines.emplace_back(withinColumns(line, columns));
    }
}

}  // namespace

std::vector<std::string> readDisplayLines(const QTextDocument& document, int columns) {
    // The whole text at once: a block's own text costs a walk through the
    // document each.
    const QString text = document.toRawText();
    return readDisplayLines(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())),
        columns);
}

std::vector<std::string> readDisplayLines(std::u16string_view text, int columns) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t stop = text.find(QChar::ParagraphSeparator, start);
        appendDisplayLines(text.substr(start, stop - start), columns, lines);
        if (stop == std::u16string_view::npos) {
            break;
        }
        start = stop + 1;
    }
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace morvanta
