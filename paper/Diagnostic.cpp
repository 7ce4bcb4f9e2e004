/*
 * Words a report for the reader, choosing the form by which of its fields are set.
 */
#include "paper/Diagnostic.h"

namespace morvanta::paper {

std::string describe(const Diagnostic& diagnostic) {
    const std::string page = std::to_string(diagnostic.page);
    // A lastPage of 0, or one equal to page, means a single page and falls through.
    if (diagnostic.lastPage > diagnostic.page) {
        return "pages " + page + " to " + std::to_string(diagnostic.lastPage) + ": " + diagnostic.text;
    }
    if (diagnostic.line == 0) {
        return "page " + page + ": " + diagnostic.text;
    }
    return "page " + page + " line " + std::to_string(diagnostic.line) + " column " +
           std::to_string(diagnostic.column) + ": " + diagnostic.text;
}

}  // namespace morvanta::paper
