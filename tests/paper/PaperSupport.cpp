#include "PaperSupport.h"

#include "paper/Utf8.h"
#include "text/Cp1250.h"
#include "text/DisplayColumns.h"

#include <algorithm>

namespace morvanta::test {

std::vector<std::vector<std::string>> Paper::text() const {
    std::vector<std::vector<std::string>> result;
    for (const paper::Page& page : pages) {
        result.push_back(page.text());
    }
    return result;
}

std::vector<std::string> Paper::reports() const {
    std::vector<std::string> result;
    for (const paper::Diagnostic& diagnostic : diagnostics) {
        result.push_back(paper::describe(diagnostic));
    }
    return result;
}

Paper printOnPaper(std::string_view stream, paper::Profile profile, std::size_t chunk) {
    paper::Printer printer(profile);
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        printer.feed(stream.substr(at, chunk));
    }
    printer.end();
    return {printer.takeFinishedPages(), printer.takeDiagnostics()};
}

std::string shownOnScreen(std::string_view line) {
    std::string shown;
    int column = 0;
    for (char c : line) {
        const int next = columnAfter(column, c);
        if (c == '\t') {
            shown.append(static_cast<std::size_t>(next - column), ' ');
        } else {
            paper::appendUtf8(shown, cp1250::toUnicode(static_cast<std::uint8_t>(c)));
        }
        column = next;
    }
    while (!shown.empty() && shown.back() == ' ') {
        shown.pop_back();
    }
    return shown;
}

}  // namespace morvanta::test
