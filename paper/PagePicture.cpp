/*
 * Turns a page's dots into a grayscale raster, one round mark a dot. drawPage lays out a white
 * sheet, puts each dot through pixelX and pixelY to get its centre in fractions of a pixel, and
 * has stamp ink the pixels around it. A stamp can darken a pixel but not lighten it, so the dots
 * may come in any order.
 */
#include "paper/PagePicture.h"

#include <algorithm>
#include <cmath>

namespace morvanta::paper {
namespace {

constexpr double PinMarkInches = static_cast<double>(PinSpacing) / UnitsDownPerInch;
constexpr int Samples = 4;  // a side, for the edge of each mark

// Clipped to the picture on all four sides, so a mark that hangs over the edge inks just the part
// on the sheet.
void stamp(Picture& picture, double cx, double cy) {
    const double rx = PinMarkInches * picture.resolution.x / 2;
    const double ry = PinMarkInches * picture.resolution.y / 2;
    const int left = std::max(0, static_cast<int>(std::floor(cx - rx)));
    const int right = std::min(picture.width - 1, static_cast<int>(std::ceil(cx + rx)));
    const int top = std::max(0, static_cast<int>(std::floor(cy - ry)));
    const int bottom = std::min(picture.height - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            // Sixteen sample points a pixel smooth the edge: with 8 of them inside, 255 - 255 * 8
            // / 16 leaves 128.
            int inside = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    const double dx = (px + (sx + 0.5) / Samples - cx) / rx;
                    const double dy = (py + (sy + 0.5) / Samples - cy) / ry;
                    inside += dx * dx + dy * dy <= 1.0;
                }
            }
            const auto ink = static_cast<std::uint8_t>(255 - 255 * inside / (Samples * Samples));
            std::uint8_t& pixel = picture.pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.width) +
                                                 static_cast<std::size_t>(px)];
            pixel = std::min(pixel, ink);
        }
    }
}

}  // namespace

double pixelX(const Dot& dot, Resolution resolution) {
    return static_cast<double>(LeftMargin + dot.x) * resolution.x / UnitsPerInch;
}

// A dot's y is the top of its pin row, so half a row is added: at 216 an inch, y 0 lands at 1.5.
double pixelY(const Dot& dot, Resolution resolution) {
    return (dot.y + PinSpacing / 2.0) * resolution.y / UnitsDownPerInch;
}

Picture drawPage(const Page& page, Resolution resolution) {
    Picture picture;
    picture.resolution = resolution;
    picture.width = SheetWidth * resolution.x / UnitsPerInch;
    picture.height = static_cast<int>(static_cast<long long>(page.length()) * resolution.y / UnitsDownPerInch);
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 255);
    for (const Dot& dot : page.dots()) {
        stamp(picture, pixelX(dot, resolution), pixelY(dot, resolution));
    }
    return picture;
}

}  // namespace morvanta::paper
