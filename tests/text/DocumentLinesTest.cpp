/*
 * Checks how document bytes are split into lines and joined again, and how UTF-16 text has its
 * line breaks made uniform. Splitting takes CR LF, a lone CR and a lone LF each as one line end,
 * while joining writes only CR LF. There is thus one more line than there are line ends, and even
 * empty input has one empty line.
 */
#include "text/DocumentLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta {
namespace {

// The other tests measure in the constant; here it is held to its figure.
TEST(MemoCapacity, IsFourMebibytes) { EXPECT_EQ(MemoCapacity, std::size_t{4194304}); }

std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::string_view line : documentLines(bytes)) {
        lines.emplace_back(line);
    }
    return lines;
}

struct SplitCase {
    std::string bytes;
    std::vector<std::string> lines;
};

class DocumentSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(DocumentSplit, EveryLineEndEndsALine) { EXPECT_EQ(linesOf(GetParam().bytes), GetParam().lines); }

// "\r\r\n\n" reads as CR, CR LF, LF: three ends, so four empty lines. The last case gives its
// length because a plain literal would stop at the NUL, which must stay inside the line.
INSTANTIATE_TEST_SUITE_P(LineEnds, DocumentSplit,
                         ::testing::Values(SplitCase{"", {""}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a\r\nb", {"a", "b"}}, SplitCase{"a\nb\rc", {"a", "b", "c"}},
                                           SplitCase{"a\r\n", {"a", ""}}, SplitCase{"\n\r", {"", "", ""}},
                                           SplitCase{"\r\r\n\n", {"", "", "", ""}},
                                           SplitCase{std::string("a\0b\fc", 5), {std::string("a\0b\fc", 5)}}));

TEST(DocumentBytes, PutsCrLfBetweenLinesAndNothingAfterTheLast) {
    EXPECT_EQ(documentBytes({""}), "");
    EXPECT_EQ(documentBytes({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(documentBytes({"a", ""}), "a\r\n");
}

// Holds only for input whose breaks are all CR LF; a lone CR or LF would come back as CR LF.
TEST(DocumentBytes, GivesBackWhatWasSplitWithCrLf) {
    const std::string bytes = "ab\r\n\r\nc\r\n";
    EXPECT_EQ(documentBytes(linesOf(bytes)), bytes);
}

TEST(WithLineFeeds, MakesEveryWayOfStartingALineOneLineFeed) {
    EXPECT_EQ(withLineFeeds(u"a\r\nb\rc\nd\u2028e\u2029f\u0085g"), u"a\nb\nc\nd\ne\nf\ng");
    EXPECT_EQ(withLineFeeds(u"\r\r\n"), u"\n\n");
    EXPECT_EQ(withLineFeeds(u"\f\u00AD\t"), u"\f\u00AD\t");
}

}  // namespace
}  // namespace morvanta
