#pragma once

#include "paper/Glyph.h"

#include <cstdint>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace morvanta::paper {

// One character struck into a cell: what it reads as, and which glyph: the
// resident one of its code, or FirstDownloadedGlyph plus the code.
struct Strike {
    char32_t character;
    std::uint32_t glyph;
};

inline constexpr std::uint32_t FirstDownloadedGlyph = 256;

// A character position on a line that at least one character with dots
// struck. Later passes over the same position in the same pitch strike the
// same cell; the first two strikes are enough to read it.
struct Cell {
    std::int32_t x;      // left edge, from the left margin
    std::int32_t width;  // the pitch it was struck in
    Glyph dots;          // the union of every strike's
    std::array<Strike, 2> first;
    std::uint32_t strikes;
};

struct Line {
    std::vector<Cell> cells;  // by x
};

// A dot on the page: x from the left margin, row in pin rows from the top.
struct Dot {
    std::int32_t x;
    std::int32_t row;
    bool operator==(const Dot&) const = default;
};

class Page {
public:
    Page(int number, int lines) : number_(number), pageLines_(lines) {}

    int number() const { return number_; }
    int pageLines() const { return pageLines_; }
    // The lines the head has left by a feed, and any line printed on below.
    int usedLines() const { return usedLines_; }
    bool touched() const { return usedLines_ > 0; }

    // Each line read back cell by cell, UTF-8, trailing blanks dropped.
    std::vector<std::string> text() const;
    std::vector<Dot> dots() const;

    // Where the head strikes: the cell at `x` on line `line`, made if new.
    // Returns the cell and whether it was there before.
    std::pair<const Cell*, bool> strike(int line, std::int32_t x, std::int32_t width, Strike strike,
                                        const Glyph& dots);
    const Cell* cellAt(int line, std::int32_t x) const;
    bool printedOn(int line) const;
    void useLine(int line);

private:
    int number_;
    int pageLines_;
    int usedLines_ = 0;
    std::vector<Line> lines_;
};

// What a cell reads as: a base letter struck with its accent mark reads as
// the Polish letter; anything else as the first character struck.
char32_t readCell(const Cell& cell);
// Whether the cell's strikes read as one character, so nothing is lost.
bool readsWhole(const Cell& cell);

}  // namespace morvanta::paper
