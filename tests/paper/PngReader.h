#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvanta::test {

// A PNG file as libpng reads it back.
struct PngImage {
    int width = 0;
    int height = 0;
    int colourType = -1;
    int bitDepth = 0;
    std::uint32_t perMetreX = 0;
    std::uint32_t perMetreY = 0;
    bool hasTime = false;
    std::vector<std::uint8_t> pixels;  // gray, row by row

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Throws std::runtime_error for a file that is not a whole PNG.
PngImage readPng(const std::string& path);

}  // namespace morvanta::test
