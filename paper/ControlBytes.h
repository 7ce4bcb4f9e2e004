#pragma once

#include "printer/ControlCodes.h"

#include <cstdint>

// The control bytes the printer acts on beyond those the print commands send.
namespace morvanta::paper::control {

using namespace morvanta::control;

inline constexpr std::uint8_t NUL = 0x00;
inline constexpr std::uint8_t BEL = 0x07;  // rings the bell
inline constexpr std::uint8_t BS = 0x08;   // head back one column
inline constexpr std::uint8_t HT = 0x09;   // to the next tab stop
inline constexpr std::uint8_t VT = 0x0B;   // with no vertical tabs set, one line down
inline constexpr std::uint8_t SO = 0x0E;   // double width for the rest of the line
inline constexpr std::uint8_t DC1 = 0x11;  // selects the printer
inline constexpr std::uint8_t DC3 = 0x13;  // deselects the printer
inline constexpr std::uint8_t DC4 = 0x14;  // cancels SO
inline constexpr std::uint8_t CAN = 0x18;  // clears the line not yet printed
inline constexpr std::uint8_t Space = 0x20;
inline constexpr std::uint8_t DEL = 0x7F;
inline constexpr std::uint8_t DownloadHeader = 0x14;  // first byte of an IBM download
inline constexpr std::uint8_t UpperHalf = 0x80;
inline constexpr std::uint8_t UpperControlsEnd = 0xA0;  // ESC/P: 0x80-0x9F are control codes

}  // namespace morvanta::paper::control
