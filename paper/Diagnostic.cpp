#include "paper/Diagnostic.h"

namespace morvanta::paper {

std::string describe(const Diagnostic& diagnostic) {
    return "page " + std::to_string(diagnostic.page) + " line " + std::to_string(diagnostic.line) + " column " +
           std::to_string(diagnostic.column) + ": " + diagnostic.text;
}

}  // namespace morvanta::paper
