#pragma once

#include <cstdint>

namespace morvanta {

// The printer's line and page lengths for both pitches and the screen width
// of one editor character, as read from the settings file. Zero until read.
struct LayoutSettings {
    std::int32_t col_nr = 0;  // characters per line, normal pitch
    std::int32_t col_cn = 0;  // characters per line, condensed pitch
    std::int32_t row_nr = 0;  // lines per page, normal pitch
    std::int32_t row_cn = 0;  // lines per page, condensed pitch
    std::int32_t pix_pc = 0;  // screen pixels per editor character

    bool operator==(const LayoutSettings&) const = default;
};

enum class Pitch { normal, condensed };

}  // namespace morvanta
