/*
 * Holds errorBoxText to its rules: whether a period is added depends on the message's last
 * character, a detail follows on its own line, and the bytes of an exception that is not ours are
 * read as Windows-1250. Pairs of message and expected text run through one parameterised test; the
 * others build an error and compare its box text or its what().
 */
#include "errors/Error.h"
#include "printer/IoError.h"
#include "settings/IntegerConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta {
namespace {

struct ErrorTextCase {
    std::u16string message;
    std::u16string shown;
};

// Found by googletest when it describes a case; without it the struct would be printed as raw
// bytes.
void PrintTo(const ErrorTextCase& c, std::ostream* os) { *os << c.message.size() << " characters"; }

class ErrorBoxText : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxText, AddsAPeriodAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(errorBoxText(Error(GetParam().message)), GetParam().shown);
}

// '/' comes right after '.' in the character order and gets a period, while '-', ',', '!' and the
// quote come before it and get none. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText,
                         ::testing::Values(ErrorTextCase{u"File not found", u"File not found."},
                                           ErrorTextCase{u"Can not load morvanta.ini!", u"Can not load morvanta.ini!"},
                                           ErrorTextCase{u"Done.", u"Done."}, ErrorTextCase{u"a-b-", u"a-b-"},
                                           ErrorTextCase{u"x,", u"x,"}, ErrorTextCase{u"x/", u"x/."},
                                           ErrorTextCase{u"''", u"''"}, ErrorTextCase{u"1", u"1."},
                                           ErrorTextCase{u"żółw", u"żółw."}, ErrorTextCase{u"", u""}));

TEST(ErrorBoxTextOf, PutsTheDetailOnALineOfItsOwnAfterThePeriod) {
    EXPECT_EQ(errorBoxText(Error(u"I/O error 1006", u"/dev/lp0: no printer connected")),
              u"I/O error 1006.\n/dev/lp0: no printer connected");
}

TEST(ErrorBoxTextOf, ReadsAnyOtherErrorAsWindows1250) {
    EXPECT_EQ(errorBoxText(std::runtime_error("\xB3\xF3\x64\xBF")), u"łódż.");
}

TEST(ErrorBoxTextOf, ShowsOurErrorsWithTheirWholeMessage) {
    EXPECT_EQ(errorBoxText(IoError(2)), u"File not found.");
    EXPECT_EQ(errorBoxText(IoError(1006)), u"I/O error 1006.");
    // The literal is split because the hex escape would otherwise take in the "ab" as more digits.
    EXPECT_EQ(errorBoxText(ConversionError("\xBF" "ab")), u"'żab' is not a valid integer value.");
}

TEST(ErrorWhat, IsTheMessageInWindows1250) {
    EXPECT_STREQ(Error(u"łódż").what(), "\xB3\xF3\x64\xBF");
    EXPECT_STREQ(IoError(5).what(), "File access denied");
}

}  // namespace
}  // namespace morvanta
