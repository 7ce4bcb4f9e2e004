// The chooser's rewrite of the settings file: one line changes, every other
// byte stays.
#include "errors/Error.h"
#include "settings/Lpt1Line.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta {
namespace {

#ifdef _WIN32
// The break expected where the text has none of its own to follow.
constexpr char NativeBreak[] = "\r\n";
#else
constexpr char NativeBreak[] = "\n";
#endif

// A settings text before and after the port is set to the route. The name becomes part of the
// test's name, so it must be unique and hold no blanks or punctuation.
struct Lpt1LineCase {
    const char* name;
    std::string before;
    std::string route;
    std::string after;
};

// Keeps failure output to the name; the texts hold line breaks and bytes that would garble it.
void PrintTo(const Lpt1LineCase& c, std::ostream* os) { *os << c.name; }

class Lpt1LineTest : public testing::TestWithParam<Lpt1LineCase> {};

// Compares the whole text, so a changed break or byte in some other line fails as surely as a
// wrong route.
TEST_P(Lpt1LineTest, ChangesOnlyTheLineTheReaderGoesBy) {
    EXPECT_EQ(withLpt1Line(GetParam().before, GetParam().route), GetParam().after);
}

// With several lpt1 lines the last one is replaced and the earlier ones stay, as the reader goes
// by the last. A replaced line keeps its own ending, even if that is none. With no such line, one
// is added at the end with the kind of break the text already uses: after "row_nr=60" in a CRLF
// text, a CRLF goes before the new line and another after it.
INSTANTIATE_TEST_SUITE_P(
    Files, Lpt1LineTest,
    testing::Values(
        Lpt1LineCase{"CommentsAndLfKept", "# layout\ncol_nr=80\nlpt1=/dev/lp0\n# end\n", "printer:Oki",
                     "# layout\ncol_nr=80\nlpt1=printer:Oki\n# end\n"},
        Lpt1LineCase{"CrLfKept", "# x\r\nlpt1=/dev/lp0\r\nrow_nr=60\r\n", "socket://10.0.0.5",
                     "# x\r\nlpt1=socket://10.0.0.5\r\nrow_nr=60\r\n"},
        Lpt1LineCase{"AddedWithCrLf", "# x\r\ncol_nr=80\r\n", "/dev/usb/lp0",
                     "# x\r\ncol_nr=80\r\nlpt1=/dev/usb/lp0\r\n"},
        Lpt1LineCase{"AddedWithLf", "col_nr=80\nrow_nr=60\n", "/dev/lp1", "col_nr=80\nrow_nr=60\nlpt1=/dev/lp1\n"},
        Lpt1LineCase{"AddedAfterALastLineWithoutBreak", "col_nr=80\r\nrow_nr=60", "/dev/lp1",
                     "col_nr=80\r\nrow_nr=60\r\nlpt1=/dev/lp1\r\n"},
        Lpt1LineCase{"ReplacedInALastLineWithoutBreak", "col_nr=80\nlpt1=/dev/lp0", "/dev/lp1",
                     "col_nr=80\nlpt1=/dev/lp1"},
        Lpt1LineCase{"OnlyTheLastOfSeveralReplaced", "lpt1=a\r\ncol_nr=80\r\nlpt1=b\r\nlpt1=c\r\n# c\r\n", "d",
                     "lpt1=a\r\ncol_nr=80\r\nlpt1=b\r\nlpt1=d\r\n# c\r\n"},
        // The reader takes a line's key as it stands: neither of these is
        // the line the port follows.
        Lpt1LineCase{"CommentedAndSpacedLinesAreNotIt", "#lpt1=x\n lpt1=y\nLPT1=z\n", "w",
                     "#lpt1=x\n lpt1=y\nLPT1=z\nlpt1=w\n"},
        Lpt1LineCase{"LoneCrEndsALine", "col_nr=80\rlpt1=a\rrow_nr=60\r", "b", "col_nr=80\rlpt1=b\rrow_nr=60\r"},
        Lpt1LineCase{"OddBytesOfOtherLinesAndTheValueKept",
                     "# \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \x81\x98\r\nlpt1=C:\\Drukarka\\\xA5\xA3.prn\r\n\x00\xFF\r\n",
                     "C:\\Wydruki\\\x8C\x8F\xAF.prn",
                     "# \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \x81\x98\r\nlpt1=C:\\Wydruki\\\x8C\x8F\xAF.prn\r\n"
                     "\x00\xFF\r\n"},
        Lpt1LineCase{"EmptyValueReplaced", "lpt1=\n", "/dev/lp0", "lpt1=/dev/lp0\n"},
        Lpt1LineCase{"EmptyFileGetsThePlatformsBreak", "", "/dev/lp0", std::string("lpt1=/dev/lp0") + NativeBreak},
        Lpt1LineCase{"OneLineWithoutBreakGetsThePlatformsBreak", "col_nr=80", "x",
                     std::string("col_nr=80") + NativeBreak + "lpt1=x" + NativeBreak}),
    [](const auto& named) { return std::string(named.param.name); });

// A break inside the route would end the lpt1 line early and turn the rest into a line of its own:
// the first route would slip in row_nr=1. A lone CR counts too, because it also ends a line.
TEST(Lpt1LineErrors, ARouteWithALineBreakIsRefused) {
    for (const char* route : {"/tmp/a\nrow_nr=1", "a\r", "\r\nx"}) {
        EXPECT_THROW(withLpt1Line("col_nr=80\n", route), Error) << route;
    }
}

}  // namespace
}  // namespace morvanta
