#pragma once

#include <optional>

namespace morvanta::paper {

// A letter a reader sees where a base letter and a mark share one cell.
struct Overstruck {
    char32_t base;
    char32_t mark;
    char32_t letter;
};

// What `a` and `b` struck into one cell read as, in either order; nothing
// when they make no letter.
std::optional<Overstruck> overstruckLetter(char32_t a, char32_t b);

}  // namespace morvanta::paper
