/*
 * Gives the print tests their two sides to compare: printOnPaper runs a byte stream through
 * paper::Printer and keeps the pages and reports, and shownOnScreen turns a Windows-1250 display
 * line into the UTF-8 text of the screen. columnFaults then sets the two against each other, page
 * by page, line by line and column by column. It works on code points, one to a column, so lines
 * are first decoded by utf32.
 */
#include "PaperSupport.h"

#include "text/Utf8.h"
#include "text/Cp1250.h"
#include "text/DisplayColumns.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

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

// chunk has to be at least 1, or the loop would not advance. With 4096, a stream of 5000 bytes
// arrives as 4096 and 904. end() comes before the pages are taken, so that a last page still open
// is included.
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
            // A tab becomes spaces up to the column that columnAfter gives: a move from column 2
            // to 8 is six.
            shown.append(static_cast<std::size_t>(next - column), ' ');
        } else {
            utf8::append(shown, cp1250::toUnicode(static_cast<std::uint8_t>(c)));
        }
        column = next;
    }
    while (!shown.empty() && shown.back() == ' ') {
        shown.pop_back();
    }
    return shown;
}

namespace {

std::u32string utf32(std::string_view utf8) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The lead byte keeps the bits below its length mark: 0xC4 0x85 has length 2, 0xC4 & 0x1F
        // = 4, and (4 << 6) | 5 = 0x105, the letter ą. The input must be valid UTF-8.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        text.push_back(c);
        i += length;
    }
    return text;
}

// The characters that every printer prints as themselves, and the Polish
// letters, which the program strikes whole.
bool printsAsItself(char32_t c) {
    constexpr std::u32string_view Polish = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    return (c > U' ' && c < 0x7F) || Polish.find(c) != std::u32string_view::npos;
}

std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\u00A0'; }

}  // namespace

std::vector<std::string> columnFaults(const Paper& paper, const std::vector<std::vector<std::string>>& screenPages) {
    std::vector<std::string> faults;
    // How marks land on their letters is not a column's fault.
    for (const paper::Diagnostic& diagnostic : paper.diagnostics) {
        const bool overstrike = diagnostic.finding == paper::Finding::noLetter ||
                                diagnostic.finding == paper::Finding::markOverNothing ||
                                diagnostic.finding == paper::Finding::hiddenAccent;
        if (!overstrike) {
            faults.push_back("report: " + paper::describe(diagnostic));
        }
    }
    if (paper.pages.size() != screenPages.size()) {
        faults.push_back(std::to_string(paper.pages.size()) + " pages on paper, " +
                         std::to_string(screenPages.size()) + " on screen");
    }
    for (std::size_t p = 0; p < std::min(paper.pages.size(), screenPages.size()); ++p) {
        const std::vector<std::string> lines = paper.pages[p].text();
        if (lines.size() != screenPages[p].size()) {
            faults.push_back("page " + std::to_string(p + 1) + ": " + std::to_string(lines.size()) +
                             " lines on paper, " + std::to_string(screenPages[p].size()) + " on screen");
            // With a line missing or added the rest could be paired wrongly, so one fault stands
            // for the page.
            continue;
        }
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const std::u32string onPaper = utf32(lines[l]);
            const std::u32string onScreen = utf32(screenPages[p][l]);
            for (std::size_t c = 0; c < std::max(onPaper.size(), onScreen.size()); ++c) {
                // Past its end a line counts as spaces, so trailing spaces make no difference.
                const char32_t shown = c < onScreen.size() ? onScreen[c] : U' ';
                const char32_t struck = c < onPaper.size() ? onPaper[c] : U' ';
                // A blank on screen, the no-break space included, needs a space on paper. An 'a'
                // needs an 'a', while a character outside printsAsItself, such as §, is content
                // with anything but a space.
                const bool fits = isBlank(shown) ? struck == U' '
                                                 : struck != U' ' && (!printsAsItself(shown) || struck == shown);
                if (!fits) {
                    faults.push_back("page " + std::to_string(p + 1) + " line " + std::to_string(l + 1) +
                                     " column " + std::to_string(c + 1) + ": screen " + codePoint(shown) +
                                     ", paper " + codePoint(struck));
                }
            }
        }
    }
    return faults;
}

}  // namespace morvanta::test
