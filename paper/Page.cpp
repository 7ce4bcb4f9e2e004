/*
 * Keeps what was struck on one page as lines of cells, and reads it back as text or as dots.
 * Strikes arrive in the order the head moves: strike finds or adds the line, then merges into the
 * cell already at that place or inserts a new one. Lines stay ordered down the page and cells by
 * x, which the searches rely on.
 */
#include "paper/Page.h"

#include "paper/OverstruckLetters.h"
#include "text/Utf8.h"

#include <algorithm>

namespace morvanta::paper {
namespace {

bool isResident(const Strike& strike) { return strike.glyph < FirstDownloadedGlyph; }

// The letter resident `a` and `b` make struck into one cell, or 0.
char32_t letterOf(const Strike& a, const Strike& b) {
    // A downloaded glyph may look like anything, so its character proves no letter.
    if (!isResident(a) || !isResident(b)) {
        return 0;
    }
    const auto letter = overstruckLetter(a.character, b.character);
    return letter ? letter->letter : 0;
}

template <typename Cells>
auto findCell(Cells& cells, std::int32_t x) {
    return std::lower_bound(cells.begin(), cells.end(), x,
                            [](const Cell& cell, std::int32_t at) { return cell.x < at; });
}

}  // namespace

char32_t readCell(const Cell& cell) {
    if (cell.strikes == 2) {
        if (char32_t letter = letterOf(cell.first[0], cell.first[1])) {
            return letter;
        }
    }
    // Two strikes that form no letter, or three and more, read as the first one.
    return cell.first[0].character;
}

bool readsWhole(const Cell& cell) {
    return cell.strikes == 1 || (cell.strikes == 2 && letterOf(cell.first[0], cell.first[1]) != 0);
}

bool Page::printed() const {
    return std::any_of(lines_.begin(), lines_.end(), [](const Line& line) { return !line.cells.empty(); });
}

std::vector<std::string> Page::text() const {
    std::vector<std::string> lines(lines_.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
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
    for (const Line& line : lines_) {
        for (const Cell& cell : line.cells) {
            // The dot step follows the cell's width: 144 / 12 = 12 units for pica, 84 / 12 = 7 for
            // condensed.
            const std::int32_t step = cell.width / DotColumnsPerCell;
            for (std::size_t column = 0; column < cell.dots.size(); ++column) {
                for (int pin = 0; pin < Pins; ++pin) {
                    if (cell.dots[column] & (1u << pin)) {
                        result.push_back({cell.x + static_cast<std::int32_t>(column) * step, line.y + pin * PinSpacing});
                    }
                }
            }
        }
    }
    return result;
}

// The head only moves down a page, so a line is the last one or new.
int Page::lineNumber(std::int32_t y) const {
    const bool last = !lines_.empty() && lines_.back().y == y;
    return static_cast<int>(lines_.size()) + (last ? 0 : 1);
}

// Only the last line is compared, so `y` must not go back up the page, or the lines would lose
// their order.
Line& Page::lineAt(std::int32_t y) {
    if (lines_.empty() || lines_.back().y != y) {
        lines_.push_back({y, {}});
    }
    return lines_.back();
}

void Page::useLine(std::int32_t y) { lineAt(y); }

// The flag tells whether the cell had been struck before. Use the pointer before the next strike,
// as an insertion may move the cells.
std::pair<const Cell*, bool> Page::strike(std::int32_t y, std::int32_t x, std::int32_t width, Strike strike,
                                          const Glyph& dots) {
    std::vector<Cell>& cells = lineAt(y).cells;
    // Printing left to right appends without a search; only a head that went back needs one.
    auto at = cells.empty() || cells.back().x < x ? cells.end() : findCell(cells, x);
    // A cell of another width at the same place keeps its own dot columns.
    while (at != cells.end() && at->x == x && at->width != width) {
        ++at;
    }
    if (at != cells.end() && at->x == x) {
        for (std::size_t column = 0; column < dots.size(); ++column) {
            at->dots[column] |= dots[column];
        }
        // Later strikes are counted though not kept, so that readsWhole can tell the cell holds
        // more than a pair.
        if (at->strikes < at->first.size()) {
            at->first[at->strikes] = strike;
        }
        ++at->strikes;
        return {&*at, true};
    }
    // `at` is now past any cells of other widths at this x, so the order by x holds.
    at = cells.insert(at, Cell{x, width, dots, {strike, strike}, 1});
    return {&*at, false};
}

const Cell* Page::cellAt(std::size_t index, std::int32_t x) const {
    if (index >= lines_.size()) {
        return nullptr;
    }
    const std::vector<Cell>& cells = lines_[index].cells;
    auto at = findCell(cells, x);
    return at != cells.end() && at->x == x ? &*at : nullptr;
}

bool Page::printedOn(std::int32_t y) const {
    return !lines_.empty() && lines_.back().y == y && !lines_.back().cells.empty();
}

// A line exactly at `y` goes to the next page, its position measured from the new top: split at
// 11880, a line at 12060 lands at 180. This page then ends at `y`.
Page Page::splitAt(std::int32_t y, int nextNumber, std::int32_t nextLength) {
    Page next(nextNumber, nextLength);
    auto from = std::find_if(lines_.begin(), lines_.end(), [y](const Line& line) { return line.y >= y; });
    for (auto line = from; line != lines_.end(); ++line) {
        next.lines_.push_back({line->y - y, std::move(line->cells)});
    }
    lines_.erase(from, lines_.end());
    length_ = y;
    return next;
}

}  // namespace morvanta::paper
