#pragma once

#include "paper/Glyph.h"

#include <array>
#include <cstdint>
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
// struck. Later passes over the same position in the same width strike the
// same cell; the first two strikes are enough to read it.
struct Cell {
    std::int32_t x;      // left edge, from the left margin
    std::int32_t width;  // the pitch it was struck in
    Glyph dots;          // the union of every strike's
    std::array<Strike, 2> first;
    std::uint32_t strikes;
};

// Where the head printed, or fed the paper from, at one height.
struct Line {
    std::int32_t y;           // its top pin, from the top of the page
    std::vector<Cell> cells;  // by x
};

// A dot on the page: x from the left margin, y from the top of the page.
struct Dot {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const Dot&) const = default;
};

class Page {
public:
    Page(int number, std::int32_t length) : number_(number), length_(length) {}

    int number() const { return number_; }
    // From the top of the form to the top of the next, in 1/1080 inch.
    std::int32_t length() const { return length_; }
    const std::vector<Line>& lines() const { return lines_; }
    bool touched() const { return !lines_.empty(); }
    bool printed() const;

    // Each line read back cell by cell, UTF-8, trailing blanks dropped.
    std::vector<std::string> text() const;
    std::vector<Dot> dots() const;

    // The number, from 1, of the line at height `y`, whether or not the
    // head has left it yet.
    int lineNumber(std::int32_t y) const;
    // The head leaves the line at `y` by a feed: it counts even if blank.
    void useLine(std::int32_t y);
    // Where the head strikes: the cell at `x` on the line at `y`, made if
    // new. Returns the cell and whether it was there before.
    std::pair<const Cell*, bool> strike(std::int32_t y, std::int32_t x, std::int32_t width, Strike strike,
                                        const Glyph& dots);
    // The `index`th line's cell at `x`, counting from 0.
    const Cell* cellAt(std::size_t index, std::int32_t x) const;
    bool printedOn(std::int32_t y) const;

    // Ends this page above the line at `y`, which begins the page returned.
    Page splitAt(std::int32_t y, int nextNumber, std::int32_t nextLength);

private:
    Line& lineAt(std::int32_t y);

    int number_;
    std::int32_t length_;
    std::vector<Line> lines_;  // from the top
};

// What a cell reads as: a base letter struck with its mark reads as the
// letter; anything else as the first character struck.
char32_t readCell(const Cell& cell);
// Whether the cell's strikes read as one character, so nothing is lost.
bool readsWhole(const Cell& cell);

}  // namespace morvanta::paper
