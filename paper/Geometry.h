#pragma once

namespace morvanta::paper {

// Positions across the paper are in 1/1440 inch and down it in pin rows of
// 1/72 inch: every step of the head and every dot is a whole number of them.
inline constexpr int UnitsPerInch = 1440;
inline constexpr int PinRowsPerInch = 72;

inline constexpr int PicaCell = 144;       // 10 characters per inch
inline constexpr int CondensedCell = 84;   // 120/7 characters per inch
inline constexpr int DotColumnsPerCell = 12;  // the twelfth is always blank
inline constexpr int LineWidth = 8 * UnitsPerInch;
inline constexpr int PicaColumns = 80;
inline constexpr int CondensedColumns = 136;  // 137 fit, but not on every printer

inline constexpr int Pins = 9;
inline constexpr int PinRowsPerLine = PinRowsPerInch / 6;  // lines 1/6 inch apart
inline constexpr int DefaultPageLines = 66;                 // an 11-inch form
inline constexpr int TabStopColumns = 8;

}  // namespace morvanta::paper
