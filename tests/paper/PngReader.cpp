/*
 * Reads a PNG file through libpng into a PngImage for the tests to examine. readPng opens the
 * file, decode does the libpng work, and both a file that will not open and one that will not
 * decode end in the same exception. No conversion is asked for, so the pixels are the file's own
 * samples.
 */
#include "PngReader.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace morvanta::test {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool decode(std::FILE* file, PngImage& image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // libpng jumps back here with a nonzero value when a call below fails, and both structures are
    // freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    image.colourType = png_get_color_type(png, info);
    image.bitDepth = png_get_bit_depth(png, info);
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = 0;
    // Without a resolution in metres both values stay 0.
    if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER) {
        image.perMetreX = x;
        image.perMetreY = y;
    }
    image.hasTime = png_get_valid(png, info, PNG_INFO_tIME) != 0;
    // The rows belong to png, so they are copied before it is destroyed. A row is width bytes long
    // for 8-bit gray, which PngImage::at counts on.
    png_bytepp rows = png_get_rows(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    for (int row = 0; row < image.height; ++row) {
        image.pixels.insert(image.pixels.end(), rows[row], rows[row] + rowBytes);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

PngImage readPng(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    PngImage image;
    if (!file || !decode(file.get(), image)) {
        throw std::runtime_error("not a readable PNG: " + path);
    }
    return image;
}

}  // namespace morvanta::test
