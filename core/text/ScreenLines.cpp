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

// The end of the screen line that starts at `start`.
template <typename Char>
std::size_t lineEnd(std::basic_string_view<Char> line, std::size_t start, int columns) {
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
            if (wordStart > start) {
                return wordStart;
            }
            // A line takes at least one character, or it would never end,
            // and the blanks after it hang.
            std::size_t end = std::max(i, start + 1);
            while (end < line.size() && isBlank(line[end])) {
                ++end;
            }
            return end;
        }
    }
    return line.size();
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

}  // namespace morvanta
