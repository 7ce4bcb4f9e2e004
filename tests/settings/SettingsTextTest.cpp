/*
 * Feeds text straight to applySettingsText and checks what comes out: the layout and printer
 * device it stores, the error it raises for a bad value, and that random input raises nothing
 * else. Two parameterized suites hold the line rules and the rejected values as tables, while
 * single tests cover partial reads, the printer device and the random texts. Settings starts fresh
 * in each case, so a field that no line sets must keep its default, which the tables expect to be
 * zero.
 */
#include "settings/IntegerConversion.h"
#include "settings/SettingsReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace morvanta {

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison shows the
// fields by name.
void PrintTo(const LayoutSettings& s, std::ostream* os) {
    *os << "{col_nr " << s.col_nr << ", col_cn " << s.col_cn << ", row_nr " << s.row_nr
        << ", row_cn " << s.row_cn << ", pix_pc " << s.pix_pc << "}";
}

namespace {

// One accepted text and the whole layout it must give; `what` names the rule in the failure
// output.
struct Reads {
    const char* what;
    std::string text;
    LayoutSettings layout;
};

void PrintTo(const Reads& c, std::ostream* os) { *os << c.what; }

class SettingsLines : public testing::TestWithParam<Reads> {};

TEST_P(SettingsLines, Layout) {
    Settings settings;
    // An exception here fails the test, so the rows with bad values in comments or under unknown
    // keys also prove that these are not converted.
    applySettingsText(GetParam().text, settings);
    EXPECT_EQ(settings.layout, GetParam().layout);
}

// Layouts list col_nr, col_cn, row_nr, row_cn and pix_pc in that order, and {} expects no field to
// be set. The hex row gives 80 because $50 is 5 * 16 + 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsLines,
    testing::Values(
        Reads{"all five keys", "col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=72\npix_pc=7\n", {80, 136, 60, 72, 7}},
        Reads{"CR LF, lone CR and lone LF all end lines", "col_nr=1\r\ncol_cn=2\rrow_nr=3\npix_pc=4", {1, 2, 3, 0, 4}},
        Reads{"the last line needs no line end", "pix_pc=7", {0, 0, 0, 0, 7}},
        Reads{"a comment holding a valid setting", "#col_nr=80\n", {}},
        Reads{"a blank before # makes an ordinary line", " #col_nr=80\n", {}},
        Reads{"a comment with a bad value is never converted", "#col_nr=bad\npix_pc=7", {0, 0, 0, 0, 7}},
        Reads{"keys are case-sensitive", "COL_NR=80\nCol_nr=80\n", {}},
        Reads{"a blank before = makes another key", "col_nr =80\n col_nr=80\n", {}},
        Reads{"leading blanks in the value", "col_nr=   80\n", {80, 0, 0, 0, 0}},
        Reads{"a hex prefix", "col_nr=$50\n", {80, 0, 0, 0, 0}},
        Reads{"the later line wins", "col_nr=80\ncol_nr=96\n", {96, 0, 0, 0, 0}},
        Reads{"sections, empty lines and lines without =", "[layout]\n\n\r\nrow_nr 5\nrow_nr=5\n", {0, 0, 5, 0, 0}},
        Reads{"an unknown key with a bad value is ignored", "colour=blue\nrow_cn=9", {0, 0, 0, 9, 0}},
        Reads{"a line is never split, however long", std::string(100000, 'a') + "\npix_pc=7", {0, 0, 0, 0, 7}},
        Reads{"an empty file", "", {}}));

// Nothing is rolled back: col_nr is stored before the blank after 60 raises the error, and pix_pc
// on the next line is never reached.
TEST(SettingsText, ConversionErrorStopsTheReadingAndKeepsEarlierFields) {
    Settings settings;
    EXPECT_THROW(applySettingsText("col_nr=80\nrow_nr=60 \npix_pc=7\n", settings), ConversionError);
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 0, 0, 0, 0}));
}

struct Rejects {
    std::string text;
    std::u16string message;
    std::u16string detail;
};

class SettingsValueErrors : public testing::TestWithParam<Rejects> {};

TEST_P(SettingsValueErrors, ShowTheValueAsItFollowedTheEqualsAndWhereItStands) {
    Settings settings;
    // EXPECT_THROW would not hand over the error, whose texts are compared below. FAIL returns
    // from the test if nothing is thrown.
    try {
        applySettingsText(GetParam().text, settings);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
#ifdef _WIN32
        EXPECT_EQ(error.detail(), u"");
#else
        EXPECT_EQ(error.detail(), GetParam().detail);
#endif
    }
}

// The line number comes in as text, counted by hand in each row, so the expectation does not
// repeat the reader's own counting.
std::u16string onLine(const char16_t* line, const char16_t* key) {
    return std::u16string(u"Line ") + line + u" of morvanta.ini, key " + key +
           u": a whole number is wanted, such as 80 or $50, with nothing after it.";
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValueErrors,
    testing::Values(Rejects{"col_nr=\n", u"'' is not a valid integer value", onLine(u"1", u"col_nr")},
                    Rejects{"col_nr=80 \r\n", u"'80 ' is not a valid integer value", onLine(u"1", u"col_nr")},
                    Rejects{"pix_pc=  7=8", u"'  7=8' is not a valid integer value", onLine(u"1", u"pix_pc")},
                    Rejects{"row_cn=4294967296", u"'4294967296' is not a valid integer value",
                            onLine(u"1", u"row_cn")},
                    Rejects{std::string("col_nr=8\0 junk\n", 15), u"'8<NUL> junk' is not a valid integer value",
                            onLine(u"1", u"col_nr")},
                    // CR LF is one line end, a lone CR and a lone LF one each.
                    Rejects{"col_nr=1\r\ncol_cn=2\rrow_nr=3\n\npix_pc=x", u"'x' is not a valid integer value",
                            onLine(u"5", u"pix_pc")},
                    Rejects{"# c\r\n\r\n\r\r\nrow_nr=-", u"'-' is not a valid integer value",
                            onLine(u"5", u"row_nr")},
                    Rejects{"\n\n\n\n\n\n\n\n\ncol_cn=\t1", u"'<TAB>1' is not a valid integer value",
                            onLine(u"10", u"col_cn")}));

// The second lpt1 line replaces the first, and its value keeps both outer blanks and the inner =.
TEST(SettingsText, PrinterDeviceIsTakenAsItStands) {
    Settings settings;
    applySettingsText("lpt1=/dev/usb/lp0\nlpt1= /tmp/a=b \ncol_nr=80", settings);
    EXPECT_EQ(settings.lpt1, " /tmp/a=b ");
    EXPECT_EQ(settings.layout.col_nr, 80);
}

// An empty value is accepted here, though the same after col_nr= raises an error.
TEST(SettingsText, PrinterDeviceIsNotConverted) {
    Settings settings;
    applySettingsText("lpt1=\n", settings);
    EXPECT_EQ(settings.lpt1, "");
}

// Any bytes at all either read or raise the conversion error; run under the
// sanitizers this also proves the reader free of undefined behaviour.
TEST(SettingsText, ArbitraryBytesNeverBreakTheReader) {
    // Whole keys, separators and numbers around the 32-bit limits let random joins often form real
    // settings lines, which single random bytes would rarely do.
    const std::string pieces[] = {"col_nr", "col_cn", "row_nr", "row_cn", "pix_pc", "lpt1", "=",
                                  "#", " ", "\r", "\n", "\r\n", "$", "0x", "X", "-", "+", "9",
                                  "2147483647", "2147483648", "-2147483648", "FF", std::string(1, '\0'),
                                  "\xFF", std::string(3000, '7')};
    // A fixed seed repeats the same texts on each run with the same standard library, so a failing
    // round can be reproduced.
    std::mt19937 random(20261222);
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += pieces[pick(random)];
        }
        Settings settings;
        // Only ConversionError is accepted; another exception type would escape and fail the test.
        try {
            applySettingsText(text, settings);
        } catch (const ConversionError&) {
        }
    }
}

}  // namespace
}  // namespace morvanta
