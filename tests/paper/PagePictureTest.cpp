// Pages drawn and written as PNG, then read back with libpng.
#include "PaperSupport.h"
#include "PngReader.h"

#include "paper/PngFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace morvanta {
namespace {

using paper::Resolution;

// A page to draw and what its PNG must say. Width and height follow from a sheet 8.5 inches wide
// with six lines to the inch: at 240 by 216 dpi and 66 lines, 240 * 8.5 = 2040 and 66 * 216 / 6 =
// 2376.
struct Sheet {
    Resolution resolution;
    int pageLines;
    int width;
    int height;
    // PNG keeps resolution in whole pixels per metre, so 240 dpi becomes 240 / 0.0254 = 9448.8,
    // rounded to 9449.
    std::uint32_t perMetreX;
    std::uint32_t perMetreY;
};

// googletest finds this by argument-dependent lookup, so it has to stay in Sheet's namespace.
void PrintTo(const Sheet& sheet, std::ostream* out) {
    *out << sheet.resolution.x << "x" << sheet.resolution.y << " dpi, " << sheet.pageLines << " lines";
}

class PngPage : public testing::TestWithParam<Sheet> {
protected:
    test::TempDir dir;
    std::string file = dir.file("page.png");
};

// The slash comes after a carriage return and two spaces, so it lands on column 3, over \xB3.
const std::string Sample = "Zo\xB3w\r  / \r\n\x0Fgdzie\x12 \xDB\r\n\tHg|_\r\n";

TEST_P(PngPage, IsGrayWithItsSizeAndResolutionAndNoTime) {
    const Sheet sheet = GetParam();
    test::Paper paper = test::printOnPaper(Sample, {paper::CommandSet::proprinter, sheet.pageLines});
    paper::writePng(paper::drawPage(paper.pages.at(0), sheet.resolution), file);

    test::PngImage image = test::readPng(file);
    EXPECT_EQ(image.width, sheet.width);
    EXPECT_EQ(image.height, sheet.height);
    EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_GRAY);
    EXPECT_EQ(image.bitDepth, 8);
    EXPECT_EQ(image.perMetreX, sheet.perMetreX);
    EXPECT_EQ(image.perMetreY, sheet.perMetreY);
    // A stored time would make two files of the same page differ.
    EXPECT_FALSE(image.hasTime);
}

TEST_P(PngPage, HasInkAtEveryDotAndNowhereElse) {
    const Sheet sheet = GetParam();
    test::Paper paper = test::printOnPaper(Sample, {paper::CommandSet::proprinter, sheet.pageLines});
    const paper::Page& page = paper.pages.at(0);
    paper::writePng(paper::drawPage(page, sheet.resolution), file);
    test::PngImage image = test::readPng(file);

    // A pin mark is 1/72 inch across; ink may reach a pixel that far from
    // its centre and no farther.
    std::vector<bool> nearDot(image.pixels.size(), false);
    const double reachX = sheet.resolution.x / 72.0;
    const double reachY = sheet.resolution.y / 72.0;
    const std::vector<paper::Dot> dots = page.dots();
    ASSERT_FALSE(dots.empty());
    for (const paper::Dot& dot : dots) {
        const double cx = paper::pixelX(dot, sheet.resolution);
        const double cy = paper::pixelY(dot, sheet.resolution);
        // Zero is black and 255 white, so the pixel holding the centre must be clearly dark and
        // not merely touched by ink.
        EXPECT_LT(image.at(static_cast<int>(cx), static_cast<int>(cy)), 96) << dot.x << "," << dot.y;
        // Marks a rectangle around the dot, cut off at the picture's edges. At 240 by 216 dpi it
        // reaches 3.33 pixels sideways and 3 up and down.
        for (int y = std::max(0, static_cast<int>(cy - reachY));
             y <= std::min(image.height - 1, static_cast<int>(cy + reachY)); ++y) {
            for (int x = std::max(0, static_cast<int>(cx - reachX));
                 x <= std::min(image.width - 1, static_cast<int>(cx + reachX)); ++x) {
                nearDot[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)] = true;
            }
        }
    }
    int strayInk = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // A pixel counts once if it is anything but pure white, even the faintest gray, outside
        // the marked area.
        strayInk += image.pixels[i] != 255 && !nearDot[i];
    }
    EXPECT_EQ(strayInk, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PngPage,
    testing::Values(Sheet{{240, 216}, 66, 2040, 2376, 9449, 8504},
                    Sheet{{300, 300}, 72, 2550, 3600, 11811, 11811},
                    Sheet{{480, 432}, 10, 4080, 720, 18898, 17008}));

TEST(PngFile, SamePageGivesTheSameBytes) {
    test::TempDir dir;
    test::Paper paper = test::printOnPaper(Sample);
    paper::writePng(paper::drawPage(paper.pages.at(0), {}), dir.file("a.png"));
    paper::writePng(paper::drawPage(paper.pages.at(0), {}), dir.file("b.png"));
    EXPECT_EQ(test::readFile(dir.file("a.png")), test::readFile(dir.file("b.png")));
}

TEST(PngFile, UnwritablePlaceThrowsAndLeavesNothing) {
    test::TempDir dir;
    test::Paper paper = test::printOnPaper("a");
    const std::string file = dir.file("missing/page.png");
    EXPECT_THROW(paper::writePng(paper::drawPage(paper.pages.at(0), {}), file), std::runtime_error);
    // Neither the missing folder nor a partly written file may appear.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace morvanta
