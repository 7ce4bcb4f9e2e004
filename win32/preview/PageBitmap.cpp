/*
 * Turns a page's picture into an 8-bit gray DIB section and draws all or part of such a bitmap,
 * scaled, into a device context. Making and drawing describe the pixels through the same header
 * and gray palette, so the drawing relies on a bitmap laid out as pageBitmap() makes it. Drawing
 * finds the source pixels under the visible part and maps them back to the target, so that only
 * what shows is stretched.
 */
#include "win32/preview/PageBitmap.h"

#include <algorithm>
#include <cstring>

namespace morvanta::win32 {
namespace {

// A BITMAPINFO with room for its 256 palette entries.
struct GrayBitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

GrayBitmapInfo grayInfo(int width, int height) {
    GrayBitmapInfo info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height;  // top-down, as the picture's rows run
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 256;
    for (int gray = 0; gray < 256; ++gray) {
        const auto level = static_cast<BYTE>(gray);
        info.colours[gray] = RGBQUAD{level, level, level, 0};
    }
    return info;
}

// A DIB's rows are padded to whole 32-bit words.
int stride(int width) { return (width + 3) & ~3; }

}  // namespace

HBITMAP pageBitmap(const paper::Picture& picture) {
    GrayBitmapInfo info = grayInfo(picture.width, picture.height);
    void* bits = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        return nullptr;
    }
    auto* rows = static_cast<unsigned char*>(bits);
    const auto width = static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y) {
        // The picture's rows follow each other without gaps while the DIB's are padded, so each is
        // copied on its own: at a width of 5 they start 5 bytes apart in the picture and 8 apart
        // in the bitmap.
        std::memcpy(rows + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride(picture.width)),
                    picture.pixels.data() + static_cast<std::size_t>(y) * width, width);
    }
    GdiFlush();
    return bitmap;
}

void drawPageBitmap(HDC dc, HBITMAP bitmap, const RECT& target) { drawPagePart(dc, bitmap, target, target); }

void drawPagePart(HDC dc, HBITMAP bitmap, const RECT& target, const RECT& visible) {
    DIBSECTION section{};
    // GetObjectW fills a whole DIBSECTION for a DIB section only; for a plain bitmap the size
    // differs and nothing is drawn.
    if (!bitmap || GetObjectW(bitmap, sizeof section, &section) != sizeof section) {
        return;
    }
    RECT part{};
    const int targetWidth = target.right - target.left;
    const int targetHeight = target.bottom - target.top;
    // An empty target stops here, before the mappings below divide by its width and height.
    if (!IntersectRect(&part, &target, &visible) || targetWidth <= 0 || targetHeight <= 0) {
        return;
    }
    const int width = section.dsBm.bmWidth;
    const int height = section.dsBm.bmHeight;
    // The bitmap's pixels under the part, whole ones, and the part they
    // cover exactly.
    auto sourceX = [&](LONG x) { return static_cast<int>(static_cast<long long>(x - target.left) * width / targetWidth); };
    auto sourceY = [&](LONG y) { return static_cast<int>(static_cast<long long>(y - target.top) * height / targetHeight); };
    auto targetX = [&](int x) { return target.left + static_cast<int>(static_cast<long long>(x) * targetWidth / width); };
    auto targetY = [&](int y) { return target.top + static_cast<int>(static_cast<long long>(y) * targetHeight / height); };
    // At twice the size, with target.left at 0 and pixels 101 up to 201 visible, source columns 50
    // up to 101 are taken and drawn from 100 up to 202.
    const int left = sourceX(part.left);
    const int top = sourceY(part.top);
    const int right = std::min(width, sourceX(part.right - 1) + 1);
    const int bottom = std::min(height, sourceY(part.bottom - 1) + 1);
    GrayBitmapInfo info = grayInfo(width, height);
    const bool shrinking = targetWidth < width;
    const int oldMode = SetStretchBltMode(dc, shrinking ? HALFTONE : COLORONCOLOR);
    if (shrinking) {
        // HALFTONE wants the brush origin set after the mode, or its pattern may be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
    }
    // A top-down DIB's source rows count from its bottom.
    StretchDIBits(dc, targetX(left), targetY(top), targetX(right) - targetX(left), targetY(bottom) - targetY(top),
                  left, height - bottom, right - left, bottom - top, section.dsBm.bmBits,
                  reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(dc, oldMode);
}

}  // namespace morvanta::win32
