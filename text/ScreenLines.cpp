#include "text/ScreenLines.h"

#include "text/DisplayColumns.h"

#include <algorithm>

namespace morvanta {
namespace {

template <typename Char>
bool isBlank(Char c) {
    return c == Char(' ') || c == Char('\t');
}

// The end of the screen line that starts at `start`.
template <typename Char>
std::size_t lineEnd(std::basic_string_view<Char> line, std::size_t start, int columns) {
    int column = 0;
    // The start of the last word that began on this line, after a blank.
    std::size_t wordStart = start;
    for (std::size_t i = start; i < line.size(); ++i) {
        const Char c = line[i];
        if (isBlank(c)) {
            column = columnAfter(column, '\t' == c ? '\t' : ' ');
            continue;
        }
        if (i > start && isBlank(line[i - 1])) {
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
