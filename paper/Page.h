#pragma once

#include "paper/Glyph.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvanta::paper {

// One character struck into a cell: what it reads as, and its dots, either
// a resident glyph (its code) or one of the page's downloaded glyphs.
struct Strike {
    char32_t character;
    std::uint32_t glyph;
};

inline constexpr std::uint32_t FirstDownloadedGlyph = 256;

// A character position on a line that at least one character with dots
// struck. Later passes over the same position strike the same cell.
struct Cell {
    std::int32_t x;      // left edge, from the left margin
    std::int32_t width;  // the pitch it was struck in
    std::vector<Strike> strikes;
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
    // Tells whether the cell was there before.
    bool strike(int line, std::int32_t x, std::int32_t width, Strike strike);
    const Cell* cellAt(int line, std::int32_t x) const;
    bool printedOn(int line) const;
    std::uint32_t addDownloaded(const Glyph& glyph);
    void useLine(int line);
    void setPageLines(int lines) { pageLines_ = lines; }

private:
    const Glyph& glyph(std::uint32_t index) const;

    int number_;
    int pageLines_;
    int usedLines_ = 0;
    std::vector<Line> lines_;
    std::vector<Glyph> downloaded_;
};

// What a cell reads as: a base letter struck with its accent mark reads as
// the Polish letter; anything else as the first character struck.
char32_t readCell(const Cell& cell);
// Whether the cell's strikes read as one character, so nothing is lost.
bool readsWhole(const Cell& cell);

}  // namespace morvanta::paper
