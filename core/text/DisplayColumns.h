#pragma once

#include <cstdint>
#include <string_view>

namespace morvanta {

// The printer's tab stops lie every eight columns; the editors' follow them.
inline constexpr int TabColumns = 8;

// The column the head stands in after `c` was printed at `column`. Inline:
// the screen-line rule takes it for every character of a document.
constexpr int columnAfter(int column, char c) {
    return c == '\t' ? (column / TabColumns + 1) * TabColumns : column + 1;
}

// The line without the blanks and tabs that hang at or past `columns` at its
// end: the printer's line ends there, and they never show on screen either.
std::string_view withinColumns(std::string_view line, int columns);

// How many columns a screen line may hold: the printer's column count, but
// never more than the editor's text area shows.
int wrapColumns(std::int32_t printerColumns, double textAreaWidth, double characterAdvance);

// The text area's width in another font size (a zoom): in proportion to the
// characters' advance, but holding exactly as many whole characters as
// `textAreaWidth` held at `designedAdvance`, so that no screen line changes.
int zoomedWidth(int textAreaWidth, double designedAdvance, double advance);

}  // namespace morvanta
