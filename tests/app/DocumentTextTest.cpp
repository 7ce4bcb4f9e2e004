/*
 * Pins how a document's bytes become editor lines and back: editorLines breaks at CR LF, CR or LF,
 * and documentBytes joins with CR LF and puts nothing after the last line. A break at the end
 * therefore shows as a last empty line.
 */
#include "app/DocumentText.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta {
namespace {

struct BreakCase {
    const char* name;
    std::string bytes;
    QStringList lines;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class DocumentLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(DocumentLinesTest, SplitsAtEveryKindOfLineBreak) { EXPECT_EQ(editorLines(GetParam().bytes), GetParam().lines); }

INSTANTIATE_TEST_SUITE_P(
    Breaks, DocumentLinesTest,
    ::testing::Values(BreakCase{"CrLf", "ab\r\ncd", {"ab", "cd"}}, BreakCase{"Lf", "ab\ncd", {"ab", "cd"}},
                      BreakCase{"Cr", "ab\rcd", {"ab", "cd"}},
                      BreakCase{"CrBeforeCrLf", "ab\r\r\ncd", {"ab", "", "cd"}},
                      BreakCase{"LfCr", "ab\n\rcd", {"ab", "", "cd"}},
                      BreakCase{"TrailingBreak", "ab\r\n", {"ab", ""}}, BreakCase{"Empty", "", {""}},
                      BreakCase{"OnlyABreak", "\n", {"", ""}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(DocumentBytesTest, JoinsWithCrLfAndAddsNothingAtTheEnd) {
    EXPECT_EQ(documentBytes({"ab", "", "cd"}), "ab\r\n\r\ncd");
    EXPECT_EQ(documentBytes({"ab", ""}), "ab\r\n");
    EXPECT_EQ(documentBytes({""}), "");
}

TEST(DocumentBytesTest, EveryOtherByteSurvivesTheRoundTrip) {
    const std::string bytes = test::everyByteExcept("\r\n");
    // The break between the halves is CR LF because a lone CR or LF would come back as two bytes.
    const std::string document = bytes + "\r\n" + bytes;
    EXPECT_EQ(documentBytes(editorLines(document)), document);
}

}  // namespace
}  // namespace morvanta
