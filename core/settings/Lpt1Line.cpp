/*
 * Replaces or adds the "lpt1=" line in the settings text, working on bytes so that the rest is
 * kept. The line is sought first; the file's break style matters only when none is found.
 */
#include "settings/Lpt1Line.h"

#include "errors/Error.h"

#include <cstddef>

namespace morvanta {
namespace {

constexpr std::string_view Lpt1Key = "lpt1=";
constexpr std::string_view LineBreaks = "\r\n";

// A file that has no line break yet gets the platform's own.
#ifdef _WIN32
constexpr std::string_view NativeBreak = "\r\n";
#else
constexpr std::string_view NativeBreak = "\n";
#endif

std::string_view firstBreak(std::string_view text) {
    std::size_t at = text.find_first_of(LineBreaks);
    if (at == std::string_view::npos) {
        return NativeBreak;
    }
    // When CR is the last character, the second substr() starts at the very end and gives an empty
    // view, not an exception.
    return text.substr(at, 1) == "\r" && text.substr(at + 1, 1) == "\n" ? text.substr(at, 2) : text.substr(at, 1);
}

// Where the last "lpt1=" line begins, or npos. Lines end at CR, LF or
// CR LF, as the reader reads them.
std::size_t lastLpt1Line(std::string_view text) {
    std::size_t found = std::string_view::npos;
    for (std::size_t start = 0; start < text.size();) {
        // The key counts only at the very start of a line and in this exact case.
        if (text.substr(start).starts_with(Lpt1Key)) {
            found = start;
        }
        std::size_t end = text.find_first_of(LineBreaks, start);
        if (end == std::string_view::npos) {
            break;
        }
        // After the CR of a CR LF this lands on the LF, which passes as an empty line and matches
        // nothing.
        start = end + 1;
    }
    return found;
}

}  // namespace

std::string withLpt1Line(std::string_view settingsText, std::string_view route) {
    if (route.find_first_of(LineBreaks) != std::string_view::npos) {
        throw Error(u"This printer cannot be written in morvanta.ini", u"Its name holds a line break.");
    }
    std::string line = std::string(Lpt1Key) + std::string(route);
    std::string text(settingsText);
    if (std::size_t start = lastLpt1Line(settingsText); start != std::string_view::npos) {
        std::size_t end = settingsText.find_first_of(LineBreaks, start);
        // The range stops before the line break, so "lpt1=a\r\nx=1" with route "b" becomes
        // "lpt1=b\r\nx=1".
        return text.replace(start, (end == std::string_view::npos ? text.size() : end) - start, line);
    }
    std::string_view lineBreak = firstBreak(settingsText);
    // "x=1" gets a break first, or the new line would run on from it; an empty text gets none.
    if (!text.empty() && LineBreaks.find(text.back()) == std::string_view::npos) {
        text += lineBreak;
    }
    return text + line + std::string(lineBreak);
}

}  // namespace morvanta
