// A whole stream kept for a window that shows it a page at a time: every
// page comes back as a straight reading of the stream has it, however far
// into the stream it lies.
#include "PaperSupport.h"
#include "paper/PrintedPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

// Pages "strona 1" to "strona N", each ended by a form feed; page 12 holds
// a mark that forms no letter.
std::string numberedPages(int count) {
    std::string stream;
    for (int page = 1; page <= count; ++page) {
        stream += "strona " + std::to_string(page) + "\r\n";
        if (page == 12) {
            stream += " x\r `\r\n";
        }
        stream += '\f';
    }
    return stream;
}

TEST(PrintedPages, EveryPageReadsAsTheStraightReadingHasIt) {
    const std::string stream = numberedPages(30) + "ostatnia";
    const paper::PrintedPages pages(stream, {});
    const test::Paper straight = test::printOnPaper(stream);
    ASSERT_EQ(pages.pageCount(), 31);
    ASSERT_EQ(straight.pages.size(), 31u);
    // Backwards too, so that a page before a kept point is read from the
    // right one.
    for (int number : {31, 1, 30, 9, 8, 17, 16, 2, 12}) {
        SCOPED_TRACE(number);
        const paper::Page page = pages.page(number);
        EXPECT_EQ(page.text(), straight.pages[static_cast<std::size_t>(number - 1)].text());
        EXPECT_EQ(page.dots(), straight.pages[static_cast<std::size_t>(number - 1)].dots());
        EXPECT_EQ(page.number(), number);
    }
    EXPECT_EQ(pages.page(31).text(), (std::vector<std::string>{"ostatnia"}));
    EXPECT_EQ(pages.page(12).text(), (std::vector<std::string>{"strona 12", " x"}));
}

TEST(PrintedPages, ReportsAreTheWholeStreamsWithTheirPages) {
    const paper::PrintedPages pages(numberedPages(20), {});
    std::vector<std::string> described;
    for (const paper::Diagnostic& report : pages.reports()) {
        described.push_back(paper::describe(report));
    }
    EXPECT_EQ(described, (std::vector<std::string>{"page 12 line 2 column 2: '`' struck over 'x' forms no letter"}));
}

TEST(PrintedPages, CondensedFromTheStartAsThePrinterWasLeft) {
    const paper::PrintedPages pages("ab", paper::Profile{.condensed = true});
    const std::vector<paper::Dot> dots = pages.page(1).dots();
    ASSERT_FALSE(dots.empty());
    // The second character starts one condensed cell in, not a pica one.
    EXPECT_LT(dots.back().x, paper::PicaCell + paper::CondensedCell);
    EXPECT_TRUE(pages.reports().empty());
}

TEST(PrintedPages, EmptyStreamHasNoPage) {
    EXPECT_EQ(paper::PrintedPages("", {}).pageCount(), 0);
    EXPECT_FALSE(paper::printPage("", {}, 1));
}

TEST(PrintPage, ReadsOnlyToThePageAsked) {
    const std::string stream = numberedPages(3);
    EXPECT_EQ(paper::printPage(stream, {}, 2)->text(), (std::vector<std::string>{"strona 2"}));
    EXPECT_FALSE(paper::printPage(stream, {}, 4));
}

// A preview asks for pages before and after the whole stream was read: the
// same page either way, and none outside the stream's pages.
TEST(PrintedPage, SamePageBeforeAndAfterTheStreamIsRead) {
    const std::string stream = numberedPages(3);
    const paper::PrintedPages pages(stream, {});
    for (const paper::PrintedPages* read : {static_cast<const paper::PrintedPages*>(nullptr), &pages}) {
        SCOPED_TRACE(read ? "read" : "not read yet");
        EXPECT_EQ(paper::printedPage(stream, {}, read, 2)->text(), (std::vector<std::string>{"strona 2"}));
        EXPECT_FALSE(paper::printedPage(stream, {}, read, 0));
        EXPECT_FALSE(paper::printedPage(stream, {}, read, 5));
    }
}

struct AreaCase {
    const char* name;
    int line;
    int column;
    bool condensed;
    std::optional<paper::Area> area;
};

void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }

class ReportArea : public testing::TestWithParam<AreaCase> {};

// At 240 by 216 dots an inch the margin is 60 pixels, a pica cell 24, a
// condensed one 14, and a line 36 pixels down.
TEST_P(ReportArea, CoversTheCellOfItsLineAndColumn) {
    const AreaCase& c = GetParam();
    const auto area = paper::reportArea({1, c.line, c.column, "x"}, {240, 216}, c.condensed);
    ASSERT_EQ(area.has_value(), c.area.has_value());
    if (area) {
        EXPECT_EQ(area->x, c.area->x);
        EXPECT_EQ(area->y, c.area->y);
        EXPECT_EQ(area->width, c.area->width);
        EXPECT_EQ(area->height, c.area->height);
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportArea,
                         testing::Values(AreaCase{"FirstCell", 1, 1, false, paper::Area{60, 0, 24, 36}},
                                         AreaCase{"Pica", 2, 3, false, paper::Area{108, 36, 24, 36}},
                                         AreaCase{"Condensed", 3, 11, true, paper::Area{200, 72, 14, 36}},
                                         AreaCase{"CountOfSeveral", 0, 0, false, std::nullopt}),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace morvanta
