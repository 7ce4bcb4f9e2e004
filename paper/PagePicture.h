#pragma once

#include "paper/Page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvanta::paper {

struct Resolution {
    int x = 240;  // dots per inch across: a pica dot column is 2 pixels
    int y = 216;  // and down: a pin row is 3
};

// A page as the paper shows it, 8 bits of gray a pixel, white 255.
struct Picture {
    int width = 0;
    int height = 0;
    Resolution resolution;
    std::vector<std::uint8_t> pixels;  // row by row
};

// The sheet is 8.5 inches wide with the 8-inch line a quarter inch in, and
// as long as the page's form; every dot a round pin mark 1/72 inch across.
inline constexpr int SheetWidth = LineWidth + UnitsPerInch / 2;
inline constexpr int LeftMargin = UnitsPerInch / 4;

Picture drawPage(const Page& page, Resolution resolution);

// Where `dot` lands in a picture of that resolution: its centre, in pixels.
double pixelX(const Dot& dot, Resolution resolution);
double pixelY(const Dot& dot, Resolution resolution);

}  // namespace morvanta::paper
