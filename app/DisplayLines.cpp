#include "app/DisplayLines.h"

#include "text/DisplayColumns.h"
#include "text/EditorText.h"
#include "text/ScreenLines.h"

#include <QTextDocument>

#include <algorithm>
#include <future>
#include <iterator>
#include <thread>

namespace morvanta {
namespace {

// The screen lines of one paragraph of bytes, appended to `lines`: each
// made once, straight from the paragraph.
void appendDisplayLines(std::string_view paragraph, int columns, std::vector<std::string>& lines) {
    std::size_t start = 0;
    do {
        const std::size_t end = screenLineEnd(paragraph, start, columns);
        lines.emplace_back(withinColumns(paragraph.substr(start, end - start), columns));
        start = end;
    } while (start < paragraph.size());
}

// The same of a paragraph whose characters are not each one byte, which
// the editor's own text never holds: the lines are found among its
// characters, as the screen finds them, and converted one by one.
void appendDisplayLines(std::u16string_view paragraph, int columns, std::vector<std::string>& lines) {
    const std::vector<std::size_t> starts = screenLineStarts(paragraph, columns);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : paragraph.size();
        lines.emplace_back(withinColumns(documentBytes(paragraph.substr(starts[i], end - starts[i])), columns));
    }
}

// Where the paragraph that starts at `start` ends: at the next separator,
// which the bytes hold as "?", like any character the code page lacks.
std::size_t paragraphEnd(std::u16string_view text, std::string_view bytes, std::size_t start) {
    std::size_t end = bytes.find('?', start);
    while (end != std::string_view::npos && text[end] != QChar::ParagraphSeparator) {
        end = bytes.find('?', end + 1);
    }
    return end;
}

// The screen lines of every paragraph of `text`, an empty last one too.
std::vector<std::string> paragraphLines(std::u16string_view text, int columns) {
    // One conversion of the whole text; where each character became one
    // byte, the bytes stand where their characters do.
    const std::string bytes = documentBytes(text);
    const bool byteEach = bytes.size() == text.size();
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t stop =
            byteEach ? paragraphEnd(text, bytes, start) : text.find(QChar::ParagraphSeparator, start);
        const std::size_t length = stop == std::string_view::npos ? std::string_view::npos : stop - start;
        if (byteEach) {
            appendDisplayLines(std::string_view(bytes).substr(start, length), columns, lines);
        } else {
            appendDisplayLines(text.substr(start, length), columns, lines);
        }
        if (stop == std::string_view::npos) {
            break;
        }
        start = stop + 1;
    }
    return lines;
}

// A text at least this long is read in parts of about this length at once,
// each on a thread of its own, as many as there are processors and at most
// eight: Print waits for its lines on the UI thread.
constexpr std::size_t PartLength = 512 * 1024;
constexpr std::size_t MostParts = 8;

// `text` cut into parts at paragraph breaks, the breaks left out.
std::vector<std::u16string_view> partsOf(std::u16string_view text) {
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t parts = std::min({MostParts, processors, text.size() / PartLength + 1});
    std::vector<std::u16string_view> cut;
    std::size_t start = 0;
    for (std::size_t part = 1; part < parts; ++part) {
        const std::size_t stop = text.find(QChar::ParagraphSeparator, std::max(start, text.size() * part / parts));
        if (stop == std::u16string_view::npos) {
            break;
        }
        cut.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    cut.push_back(text.substr(start));
    return cut;
}

std::vector<std::string> paragraphLinesInParts(std::u16string_view text, int columns) {
    const std::vector<std::u16string_view> parts = partsOf(text);
    std::vector<std::future<std::vector<std::string>>> later;
    for (std::size_t part = 1; part < parts.size(); ++part) {
        later.push_back(std::async(std::launch::async, paragraphLines, parts[part], columns));
    }
    std::vector<std::string> lines = paragraphLines(parts.front(), columns);
    for (auto& part : later) {
        std::vector<std::string> more = part.get();
        lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return lines;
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
    std::vector<std::string> lines =
        text.size() < PartLength ? paragraphLines(text, columns) : paragraphLinesInParts(text, columns);
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace morvanta
