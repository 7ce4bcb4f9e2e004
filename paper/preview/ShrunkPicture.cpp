/*
 * Shrinks a gray picture by averaging boxes of source pixels. Each shrunk row or column covers the
 * source from its own firstCovered up to that of the next, so the boxes meet without gap or
 * overlap and each source pixel counts once. A picture without width or height gives one with only
 * its resolution set.
 */
#include "paper/preview/ShrunkPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace morvanta::paper {
namespace {

// Where the source pixels of shrunk pixel `i` of `count` begin, of `length`.
int firstCovered(int i, int count, int length) {
    // 10 pixels shrunk to 4 begin at 0, 2, 5 and 7, and i = count gives 10, the end of the last
    // run. The product is taken in long long, as it may not fit an int.
    return static_cast<int>(static_cast<long long>(i) * length / count);
}

int scaledLength(int length, double zoom) {
    // The length stays between 1 and that of the source, so each box holds at least one pixel and
    // the division by covered is never by zero.
    return std::clamp(static_cast<int>(std::lround(length * zoom)), 1, std::max(length, 1));
}

}  // namespace

Picture shrunkPicture(const Picture& picture, double zoom) {
    Picture shrunk;
    shrunk.resolution = picture.resolution;
    if (picture.width <= 0 || picture.height <= 0) {
        return shrunk;
    }
    shrunk.width = scaledLength(picture.width, zoom);
    shrunk.height = scaledLength(picture.height, zoom);
    shrunk.pixels.resize(static_cast<std::size_t>(shrunk.width) * static_cast<std::size_t>(shrunk.height));
    // Each shrunk row adds up its source rows first, then its columns.
    std::vector<std::uint32_t> columns(static_cast<std::size_t>(picture.width));
    for (int y = 0; y < shrunk.height; ++y) {
        const int top = firstCovered(y, shrunk.height, picture.height);
        const int bottom = firstCovered(y + 1, shrunk.height, picture.height);
        // One buffer serves all shrunk rows, so the sums of the row before must go.
        std::fill(columns.begin(), columns.end(), 0);
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* source = picture.pixels.data() + static_cast<std::size_t>(row) * picture.width;
            for (int x = 0; x < picture.width; ++x) {
                columns[static_cast<std::size_t>(x)] += source[x];
            }
        }
        std::uint8_t* target = shrunk.pixels.data() + static_cast<std::size_t>(y) * shrunk.width;
        for (int x = 0; x < shrunk.width; ++x) {
            const int left = firstCovered(x, shrunk.width, picture.width);
            const int right = firstCovered(x + 1, shrunk.width, picture.width);
            std::uint32_t sum = 0;
            for (int column = left; column < right; ++column) {
                sum += columns[static_cast<std::size_t>(column)];
            }
            // Adding half of covered rounds the division: a sum of 510 over 4 pixels gives (510 +
            // 2) / 4 = 128.
            const auto covered = static_cast<std::uint32_t>((right - left) * (bottom - top));
            // Rounded to the nearest gray.
            target[x] = static_cast<std::uint8_t>((sum + covered / 2) / covered);
        }
    }
    return shrunk;
}

}  // namespace morvanta::paper
