/*
 * Writes a picture as an 8-bit gray PNG through libpng, by way of a temporary file beside the
 * target. writePng opens that file, encode fills it, and the rename to the real name comes last,
 * after the encoding, flush and close have all succeeded. Errors come out of encode as false and
 * leave through fail as an exception.
 */
#include "paper/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace morvanta::paper {
namespace {

constexpr double MetresPerInch = 0.0254;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// PNG holds resolution in whole pixels a metre: 240 an inch is 9448.8, stored as 9449.
png_uint_32 perMetre(int perInch) { return static_cast<png_uint_32>(std::lround(perInch / MetresPerInch)); }

// libpng reports its errors by longjmp; this keeps that inside one function
// with nothing to destroy on the way out.
bool encode(const Picture& picture, std::FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info stands for either creation having failed.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in a libpng call below comes back here. png and info are set before this point and
    // left alone while such a jump can happen, so both still hold good values.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, perMetre(picture.resolution.x), perMetre(picture.resolution.y), PNG_RESOLUTION_METER);
    // Dots on white compress as well unfiltered, and choosing a filter for
    // every row would take half the time of the page.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        png_write_row(png, picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

[[noreturn]] void fail(const std::string& path, int error) {
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

}  // namespace

void writePng(const Picture& picture, const std::string& path) {
    const std::string part = path + ".part";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(part.c_str(), "wb"));
    if (!file) {
        fail(path, errno);
    }
    // Cleared so that an old error is not blamed; libpng can fail without setting errno, and a 0
    // is then reported as EIO.
    errno = 0;
    const bool encoded = encode(picture, file.get());
    const int flushed = std::fflush(file.get());
    const int error = errno;
    std::FILE* raw = file.release();
    if (!encoded || flushed != 0 || std::ferror(raw) || std::fclose(raw) != 0) {
        std::remove(part.c_str());
        fail(path, error != 0 ? error : EIO);
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        // Saved first, as remove may set errno itself.
        const int renameError = errno;
        std::remove(part.c_str());
        fail(path, renameError);
    }
}

}  // namespace morvanta::paper
