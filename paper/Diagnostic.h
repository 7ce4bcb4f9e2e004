#pragma once

#include <string>

namespace morvanta::paper {

// What a report is about; repeated reports are counted by kind.
enum class Finding {
    pastMargin,        // a printable byte on a full line
    noLetter,          // an overstrike that forms no letter
    markOverNothing,   // a mark struck after CR where nothing was printed
    hiddenAccent,      // an accent inside its letter
    blankSheet,        // a form feed on a page with nothing on it
    acrossPerforation, // a line whose pins reach the next page
    printersTable,     // a byte the printer's table holds as something else
    upperControl,      // a byte of the upper half acted on as a control code
    ignoredControl,    // a control byte the printer does nothing with
    unknownEscape,
    notModelled,       // a command the model does not carry out
    badValue,          // a command with a value the printer ignores
    download,          // a download or a downloaded character gone wrong
    streamEnd,         // what the end of the stream leaves: modes, an open escape
};

// Something on paper that differs from what the stream meant, or a command
// the printer did not carry out; where the head stood, counting from 1.
// A count of reports held back has line 0 and covers page to lastPage.
struct Diagnostic {
    int page;
    int line;
    int column;
    std::string text;  // UTF-8
    Finding finding = Finding::notModelled;
    int lastPage = 0;
};

// "page P line L column C: text", for a count "page P: text" or
// "pages P to Q: text".
std::string describe(const Diagnostic& diagnostic);

}  // namespace morvanta::paper
