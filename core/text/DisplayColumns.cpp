/*
 * Works out column counts and pixel widths for lines of text, each function from its arguments
 * alone. Only withinColumns looks at characters; the other two deal in font advances.
 */
#include "text/DisplayColumns.h"

#include <algorithm>
#include <cmath>

namespace morvanta {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view withinColumns(std::string_view line, int columns) {
    std::size_t end = line.size();
    while (end > 0 && isBlank(line[end - 1])) {
        --end;
    }
    // Without a tab each character takes one column, found at once: a print
    // takes every line of the document through here.
    int column = static_cast<int>(end);
    if (line.substr(0, end).find('\t') != std::string_view::npos) {
        column = 0;
        for (std::size_t i = 0; i < end; ++i) {
            column = columnAfter(column, line[i]);
        }
    }
    // Trimmed blanks are given back while they start before `columns`: "ab" and three blanks in 4
    // columns keeps two of them. Text that runs past `columns` is not cut.
    while (end < line.size() && column < columns) {
        column = columnAfter(column, line[end]);
        ++end;
    }
    return line.substr(0, end);
}

int wrapColumns(std::int32_t printerColumns, double textAreaWidth, double characterAdvance) {
    const double fitting = characterAdvance > 0 ? std::floor(textAreaWidth / characterAdvance) : 0;
    const double columns = std::min<double>(printerColumns, std::max(fitting, 0.0));
    return static_cast<int>(std::max(columns, 0.0));
}

int zoomedWidth(int textAreaWidth, double designedAdvance, double advance) {
    if (designedAdvance <= 0 || advance <= 0) {
        return textAreaWidth;
    }
    const double fitting = std::floor(std::max(textAreaWidth, 0) / designedAdvance);
    const double least = std::ceil(fitting * advance);
    // The widest whole number of pixels without room for one more character. For 19 pixels at
    // advance 10, one character fits; at advance 5 the proportion rounds to 10, room for two, so
    // the clamp makes it 9.
    const double most = std::ceil((fitting + 1) * advance) - 1;
    return static_cast<int>(std::clamp(std::round(textAreaWidth * advance / designedAdvance), least, most));
}

}  // namespace morvanta
