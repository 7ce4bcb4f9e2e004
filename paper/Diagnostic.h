#pragma once

#include <string>

namespace morvanta::paper {

// Something on paper that differs from what the stream meant, or a command
// the printer did not carry out; where the head stood, counting from 1.
struct Diagnostic {
    int page;
    int line;
    int column;
    std::string text;  // UTF-8
};

// "page P line L column C: text"
std::string describe(const Diagnostic& diagnostic);

}  // namespace morvanta::paper
