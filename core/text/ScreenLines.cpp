#include "text/ScreenLines.h"

#include "text/DisplayColumns.h"

#include <algorithm>

namespace morvanta {
namespace {

template <typename Char>
bool isBlank(Char c) {
    return c == Char(' ') || c == Char('\t');
}

template <typename Char>
bool isDigit(Char c) {
    return c >= Char('0') && c <= Char('9');
}

// Whether a line may start at `i`: after blanks, or after the hyphen of a
// compound word ("bia\xB3o-czerwony"), but not before a number ("12-13").
template <typename Char>
bool startsWord(std::basic_string_view<Char> line, std::size_t i) {
    if (isBlank(line[i - 1])) {
        return true;
    }
    const Char hyphen('-');
    return line[i - 1] == hyphen && i >= 2 && !isBlank(line[i - 2]) && line[i] != hyphen && !isDigit(line[i]);
}

// The end of a screen line that starts at `start` and overflows at the
// non-blank `overflow` with no word starting on it: the line takes at least
// one character, or it would never end, and the blanks after it hang.
template <typename Char>
std::size_t endInsideWord(std::basic_string_view<Char> line, std::size_t start, std::size_t overflow) {
    std::size_t end = std::max(overflow, start + 1);
    while (end < line.size() && isBlank(line[end])) {
        ++end;
    }
    return end;
}

// The end of the screen line that starts at `start`, column by column.
template <typename Char>
std::size_t lineEndWithTabs(std::basic_string_view<Char> line, std::size_t start, int columns) {
    int column = 0;
    // Where the last word that began on this line starts.
    std::size_t wordStart = start;
    for (std::size_t i = start; i < line.size(); ++i) {
        const Char c = line[i];
        if (isBlank(c)) {
            column = columnAfter(column, '\t' == c ? '\t' : ' ');
            continue;
        }
        if (i > start && startsWord(line, i)) {
            wordStart = i;
        }
        column = columnAfter(column, 'x');
        if (column > columns) {
            return wordStart > start ? wordStart : endInsideWord(line, start, i);
        }
    }
    return line.size();
}

// The end of the screen line that starts at `start`. Where no tab comes
// before the last column, every character takes one: the line overflows at
// the first non-blank from there on, and ends where the last word before
// it starts. That is the same rule, found without going through every
// character's column, which an editor does for every line of a document.
template <typename Char>
std::size_t lineEnd(std::basic_string_view<Char> line, std::size_t start, int columns) {
    if (columns <= 0) {
        return lineEndWithTabs(line, start, columns);
    }
    const std::size_t lastColumn = std::min(start + static_cast<std::size_t>(columns), line.size());
    // The view's own search, which for bytes is the C library's.
    if (line.substr(start, lastColumn - start).find(Char('\t')) != std::basic_string_view<Char>::npos) {
        return lineEndWithTabs(line, start, columns);
    }
    std::size_t overflow = lastColumn;
    while (overflow < line.size() && isBlank(line[overflow])) {
        ++overflow;
    }
    if (overflow >= line.size()) {
        return line.size();
    }
    for (std::size_t i = overflow; i > start; --i) {
        if (!isBlank(line[i]) && startsWord(line, i)) {
            return i;
        }
    }
    return endInsideWord(line, start, overflow);
}

template <typename Char>
std::vector<std::size_t> starts(std::basic_string_view<Char> line, int columns) {
    std::vector<std::size_t> result{0};
    for (std::size_t end = lineEnd(line, 0, columns); end < line.size(); end = lineEnd(line, end, columns)) {
        result.push_back(end);
    }
    return result;
}

}  // namespace

std::vector<std::size_t> screenLineStarts(std::string_view line, int columns) { return starts(line, columns); }

std::vector<std::size_t> screenLineStarts(std::u16string_view line, int columns) { return starts(line, columns); }

std::size_t screenLineEnd(std::u16string_view line, std::size_t start, int columns) {
    return lineEnd(line, start, columns);
}

std::size_t screenLineEnd(std::string_view line, std::size_t start, int columns) {
    return lineEnd(line, start, columns);
}

}  // namespace morvanta
