#pragma once

#include <cstdint>

namespace morvanta::control {

inline constexpr std::uint8_t LF = 0x0A;   // line feed: advance the paper one line
inline constexpr std::uint8_t FF = 0x0C;   // form feed: advance to the next page
inline constexpr std::uint8_t CR = 0x0D;   // carriage return: head back to column 1, no feed
inline constexpr std::uint8_t SI = 0x0F;   // select condensed printing
inline constexpr std::uint8_t DC2 = 0x12;  // cancel condensed printing
inline constexpr std::uint8_t ESC = 0x1B;  // starts an escape sequence

}  // namespace morvanta::control
