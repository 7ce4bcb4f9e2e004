#pragma once

#include "paper/Printer.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvanta::test {

// What a whole stream put on paper.
struct Paper {
    std::vector<paper::Page> pages;
    std::vector<paper::Diagnostic> diagnostics;

    std::vector<std::vector<std::string>> text() const;
    // The reports as "page P line L column C: text".
    std::vector<std::string> reports() const;
};

Paper printOnPaper(std::string_view stream, paper::Profile profile = {}, std::size_t chunk = 4096);

// A display line as the editor shows it, tabs expanded, in UTF-8.
std::string shownOnScreen(std::string_view line);

// The faults of a print whose every screen line is to land column for
// column on paper, lines and pages as on screen: each column the screen
// shows a character in holds one on paper and each blank column none, a
// character every printer has reads back as itself, and the printer
// reported nothing but how marks look over their letters (no control acted
// on, no line past the margin). Empty when there are none.
std::vector<std::string> columnFaults(const Paper& paper, const std::vector<std::vector<std::string>>& screenPages);

}  // namespace morvanta::test
