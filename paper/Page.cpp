#include "paper/Page.h"

#include "text/Utf8.h"
#include "printer/Overstrike.h"
#include "text/Cp1250.h"

#include <algorithm>

namespace morvanta::paper {
namespace {

bool isResident(const Strike& strike) { return strike.glyph < FirstDownloadedGlyph; }

// The Polish letter that resident `a` and `b` make struck into one cell, in
// either order, or 0.
char32_t polishLetter(const Strike& a, const Strike& b) {
    if (!isResident(a) || !isResident(b)) {
        return 0;
    }
    for (std::size_t t = 0; t < PolishLetters.size(); ++t) {
        const bool pair = (a.glyph == BaseLetters[t] && b.glyph == AccentMarks[t]) ||
                          (b.glyph == BaseLetters[t] && a.glyph == AccentMarks[t]);
        if (pair) {
            return cp1250::toUnicode(PolishLetters[t]);
        }
    }
    return 0;
}

template <typename Cells>
auto findCell(Cells& cells, std::int32_t x) {
    return std::lower_bound(cells.begin(), cells.end(), x,
                            [](const Cell& cell, std::int32_t at) { return cell.x < at; });
}

}  // namespace

char32_t readCell(const Cell& cell) {
    if (cell.strikes == 2) {
        if (char32_t letter = polishLetter(cell.first[0], cell.first[1])) {
            return letter;
        }
    }
    return cell.first[0].character;
}

bool readsWhole(const Cell& cell) {
    return cell.strikes == 1 || (cell.strikes == 2 && polishLetter(cell.first[0], cell.first[1]) != 0);
}

std::vector<std::string> Page::text() const {
    std::vector<std::string> lines(static_cast<std::size_t>(usedLines_));
    for (std::size_t i = 0; i < lines.size() && i < lines_.size(); ++i) {
        std::int32_t end = 0;
        for (const Cell& cell : lines_[i].cells) {
            // A gap reads as the blanks of the pitch that follows it.
            const std::int32_t blanks = (cell.x - end + cell.width / 2) / cell.width;
            lines[i].append(static_cast<std::size_t>(std::max(blanks, 0)), ' ');
            utf8::append(lines[i], readCell(cell));
            end = cell.x + cell.width;
        }
    }
    return lines;
}

std::vector<Dot> Page::dots() const {
    std::vector<Dot> result;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        const auto top = static_cast<std::int32_t>(line) * PinRowsPerLine;
        for (const Cell& cell : lines_[line].cells) {
            const std::int32_t step = cell.width / DotColumnsPerCell;
            for (std::size_t column = 0; column < cell.dots.size(); ++column) {
                for (int pin = 0; pin < Pins; ++pin) {
                    if (cell.dots[column] & (1u << pin)) {
                        result.push_back({cell.x + static_cast<std::int32_t>(column) * step, top + pin});
                    }
                }
            }
        }
    }
    return result;
}

std::pair<const Cell*, bool> Page::strike(int line, std::int32_t x, std::int32_t width, Strike strike,
                                          const Glyph& dots) {
    useLine(line);
    if (lines_.size() <= static_cast<std::size_t>(line)) {
        lines_.resize(static_cast<std::size_t>(line) + 1);
    }
    std::vector<Cell>& cells = lines_[static_cast<std::size_t>(line)].cells;
    auto at = cells.empty() || cells.back().x < x ? cells.end() : findCell(cells, x);
    // A cell of another pitch at the same place keeps its own dot columns.
    while (at != cells.end() && at->x == x && at->width != width) {
        ++at;
    }
    if (at != cells.end() && at->x == x) {
        for (std::size_t column = 0; column < dots.size(); ++column) {
            at->dots[column] |= dots[column];
        }
        if (at->strikes < at->first.size()) {
            at->first[at->strikes] = strike;
        }
        ++at->strikes;
        return {&*at, true};
    }
    at = cells.insert(at, Cell{x, width, dots, {strike, strike}, 1});
    return {&*at, false};
}

const Cell* Page::cellAt(int line, std::int32_t x) const {
    if (line < 0 || static_cast<std::size_t>(line) >= lines_.size()) {
        return nullptr;
    }
    const std::vector<Cell>& cells = lines_[static_cast<std::size_t>(line)].cells;
    auto at = findCell(cells, x);
    return at != cells.end() && at->x == x ? &*at : nullptr;
}

bool Page::printedOn(int line) const {
    return static_cast<std::size_t>(line) < lines_.size() && !lines_[static_cast<std::size_t>(line)].cells.empty();
}

void Page::useLine(int line) { usedLines_ = std::max(usedLines_, line + 1); }

}  // namespace morvanta::paper
