// What both previews decide alike: the zoom's steps and limits, and the
// reports they list and mark.
#include "paper/preview/PreviewReports.h"
#include "paper/preview/PreviewZoom.h"
#include "paper/preview/ShrunkPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

struct ZoomCase {
    double from;
    int steps;
    double expected;
};

TEST(PreviewZoom, StepsAQuarterAtATimeWithinTheLimits) {
    const std::vector<ZoomCase> cases = {
        {1.0, 1, 1.25}, {1.0, -1, 0.8}, {1.0, 2, 1.5625}, {0.8, 1, 1.0},
        // At the limits another step changes nothing.
        {8.0, 1, 8.0}, {7.0, 1, 8.0}, {0.05, -1, 0.05}, {0.06, -1, 0.05},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps);
        EXPECT_DOUBLE_EQ(paper::zoomedBy(c.from, c.steps), c.expected);
    }
}

TEST(PreviewZoom, FitsTheWidthOrTheWholePage) {
    // A normal sheet's picture is 2040 by 2376 pixels.
    EXPECT_DOUBLE_EQ(paper::fitWidthZoom(1020, 2040), 0.5);
    EXPECT_DOUBLE_EQ(paper::fitPageZoom(1020, 594, 2040, 2376), 0.25);
    EXPECT_DOUBLE_EQ(paper::fitPageZoom(510, 2376, 2040, 2376), 0.25);
    // A tiny window or a huge one stays within the limits.
    EXPECT_DOUBLE_EQ(paper::fitWidthZoom(10, 2040), paper::SmallestZoom);
    EXPECT_DOUBLE_EQ(paper::fitPageZoom(100000, 100000, 100, 100), paper::LargestZoom);
    // Before any picture there is nothing to fit.
    EXPECT_DOUBLE_EQ(paper::fitWidthZoom(1020, 0), 1.0);
    EXPECT_DOUBLE_EQ(paper::fitPageZoom(1020, 700, 0, 0), 1.0);
}

TEST(PreviewZoom, AFittedPageTakesTheRoomsZoomAnotherKeepsItsOwn) {
    EXPECT_DOUBLE_EQ(paper::shownZoom(paper::Fit::width, 3.0, 1020, 594, 2040, 2376), 0.5);
    EXPECT_DOUBLE_EQ(paper::shownZoom(paper::Fit::page, 3.0, 1020, 594, 2040, 2376), 0.25);
    EXPECT_DOUBLE_EQ(paper::shownZoom(paper::Fit::none, 3.0, 1020, 594, 2040, 2376), 3.0);
}

paper::Picture pictureOf(int width, int height, std::vector<std::uint8_t> pixels) {
    paper::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels = std::move(pixels);
    return picture;
}

TEST(ShrunkPicture, EachPixelIsTheMeanOfThoseItCovers) {
    // A 4 by 2 picture at half size: two pixels, each the mean of a 2 by 2
    // block, rounded to the nearest gray.
    const paper::Picture half = paper::shrunkPicture(pictureOf(4, 2, {0, 255, 255, 255, 255, 255, 100, 101}), 0.5);
    EXPECT_EQ(half.width, 2);
    EXPECT_EQ(half.height, 1);
    EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{191, 178}));

    // A lone dot in nine pixels stays visible as gray: 8 × 255 / 9.
    std::vector<std::uint8_t> white(9, 255);
    white[4] = 0;
    const paper::Picture third = paper::shrunkPicture(pictureOf(3, 3, white), 1.0 / 3);
    EXPECT_EQ(third.pixels, (std::vector<std::uint8_t>{227}));

    // Never smaller than a pixel, and at 1 the picture itself.
    const paper::Picture tiny = paper::shrunkPicture(pictureOf(3, 3, white), 0.01);
    EXPECT_EQ(std::vector<int>({tiny.width, tiny.height}), std::vector<int>({1, 1}));
    EXPECT_EQ(paper::shrunkPicture(pictureOf(3, 3, white), 1.0).pixels, white);
    // 2040 pixels at a zoom of 0.37 are 755 wide.
    EXPECT_EQ(paper::shrunkPicture(pictureOf(2040, 1, std::vector<std::uint8_t>(2040, 7)), 0.37).width, 755);
}

std::vector<std::string> described(const std::vector<paper::Diagnostic>& reports) {
    std::vector<std::string> texts;
    for (const paper::Diagnostic& report : reports) {
        texts.push_back(paper::describe(report));
    }
    return texts;
}

TEST(PreviewReports, LackingCharactersAmongThePrintersReportsByPlace) {
    const std::vector<paper::Diagnostic> printed = {
        {1, 2, 4, "'`' struck over 'x' forms no letter", paper::Finding::noLetter},
        {1, 0, 0, "12 more", paper::Finding::pastMargin},
        {2, 1, 1, "a blank sheet", paper::Finding::blankSheet},
        {1, 5, 1, "past the margin", paper::Finding::pastMargin},
    };
    // "§" and "€" in Windows-1250.
    const std::vector<LackingPlace> lacking = {{2, 3, 7, 0xA7}, {1, 2, 1, 0x80}};
    EXPECT_EQ(described(paper::previewReports(printed, lacking)),
              (std::vector<std::string>{
                  "page 1 line 2 column 1: the printer lacks '\u20AC': another character is printed in its place",
                  "page 1 line 2 column 4: '`' struck over 'x' forms no letter",
                  "page 1 line 5 column 1: past the margin",
                  "page 1: 12 more",
                  "page 2 line 1 column 1: a blank sheet",
                  "page 2 line 3 column 7: the printer lacks '\u00A7': another character is printed in its place",
              }));
}

TEST(PreviewReports, MarksArePlacesOnTheirOwnPage) {
    const std::vector<paper::Diagnostic> reports = {
        {1, 1, 1, "a"}, {2, 3, 2, "b"}, {2, 0, 0, "a count"}, {2, 1, 5, "c"}, {3, 1, 1, "d"},
    };
    // A pica cell is 24 pixels across at 240 dots an inch, a condensed one
    // 14; a line a sixth of an inch, 36 pixels down at 216. The line is a
    // quarter inch in: 60 pixels.
    const auto pica = paper::pageMarks(reports, 2, false);
    ASSERT_EQ(pica.size(), 2u);
    EXPECT_EQ(pica[0].report, 1u);
    EXPECT_EQ(pica[1].report, 3u);
    EXPECT_EQ(std::vector<int>({pica[0].area.x, pica[0].area.y, pica[0].area.width, pica[0].area.height}),
              std::vector<int>({84, 72, 24, 36}));
    const auto condensed = paper::pageMarks(reports, 2, true);
    ASSERT_EQ(condensed.size(), 2u);
    EXPECT_EQ(std::vector<int>({condensed[1].area.x, condensed[1].area.width}), std::vector<int>({60 + 4 * 14, 14}));
    EXPECT_TRUE(paper::pageMarks(reports, 4, false).empty());
}

}  // namespace
}  // namespace morvanta
