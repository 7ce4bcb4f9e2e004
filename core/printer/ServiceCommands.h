#pragma once

#include "printer/PrinterPort.h"
#include "printer/PrinterUi.h"

#include <array>
#include <cstdint>

namespace morvanta {

inline constexpr char SendCodeCaption[] = "------TEST--------";
inline constexpr char SendCodePrompt[] = "wyslij kod/ send code";
inline constexpr char SendCodeInitial[] = "10";

// Downloads a pattern for "!" and prints it between two resident ones
// (IBM Proprinter commands).
inline constexpr std::array<std::uint8_t, 31> DownloadTestSequence = {
    0x1B, 0x3D,                    // ESC "=": download character patterns
    0x0F, 0x00,                    // 15 bytes follow, low byte first
    0x14, 0x21, 0x00, 0x00,        // header: the pattern is for "!"
    0xAB, 0xAA, 0xAB, 0xAA, 0xAB,  // 11 pattern bytes
    0xAA, 0xAB, 0xAA, 0xAB, 0xAA, 0xAB,
    0x21,                          // "!" in the resident characters
    0x1B, 0x49, 0x04,              // ESC "I" 4: select the downloaded characters
    0x21, 0x21, 0x21,              // "!" three times, downloaded
    0x1B, 0x49, 0x00,              // ESC "I" 0: back to the resident characters
    0x21,                          // "!" once more
    0x0A};                         // line feed

// Asks for a number and sends its low 8 bits.
void sendOneByte(PrinterPort& port, PrinterUi& ui);
void sendDownloadTest(PrinterPort& port);

}  // namespace morvanta
