#pragma once

namespace morvanta::paper {

// Positions across the paper are in 1/1440 inch and down it in 1/1080 inch:
// every step of the head, every dot and every line spacing the printer
// takes (n/72 and n/216 inch) is a whole number of them.
inline constexpr int UnitsPerInch = 1440;
inline constexpr int UnitsDownPerInch = 1080;

inline constexpr int PicaCell = 144;       // 10 characters per inch
inline constexpr int CondensedCell = 84;   // 120/7 characters per inch
inline constexpr int DotColumnsPerCell = 12;  // the twelfth is always blank
inline constexpr int LineWidth = 8 * UnitsPerInch;
inline constexpr int PicaColumns = 80;
inline constexpr int CondensedColumns = 136;  // 137 fit, but not on every printer

inline constexpr int Pins = 9;
inline constexpr int PinSpacing = UnitsDownPerInch / 72;
inline constexpr int SixthInch = UnitsDownPerInch / 6;  // the line spacing a printer starts with
inline constexpr int DefaultPageLines = 66;              // an 11-inch form
inline constexpr int TabStopColumns = 8;

// The small letters start at pin 3, so an accent mark lies in pins 1 to 3.
inline constexpr int AccentPins = 3;

}  // namespace morvanta::paper
