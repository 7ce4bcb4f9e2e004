/*
 * Tests how a file's bytes become Windows-1250 text with a remembered format, and how the two
 * become file bytes again. The decoding, rejection and encoding cases are tables, each run through
 * one short test body that compares exact bytes or messages. Separate tests build texts at the
 * capacity limit and past it. The last ones go through real files in a temporary directory.
 */
#include "documents/DocumentError.h"
#include "documents/DocumentFormat.h"
#include "text/DocumentLines.h"

#include "documents/DocumentErrorOf.h"
#include "support/Bytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

using test::documentErrorOf;
using Encoding = DocumentFormat::Encoding;

constexpr DocumentFormat Windows1250{};
// The fields are the encoding, whether the file starts with a byte order mark, and whether its
// lines end in LF alone.
constexpr DocumentFormat Utf8CrLf{Encoding::utf8, false, false};
constexpr DocumentFormat Utf8Lf{Encoding::utf8, false, true};
constexpr DocumentFormat Utf8BomCrLf{Encoding::utf8, true, false};

struct DecodeCase {
    const char* name;
    std::string file;
    std::string text;  // Windows-1250
    DocumentFormat format;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeDocument : public ::testing::TestWithParam<DecodeCase> {};

// "ZAŻÓŁĆ gęślą" in Windows-1250 is 5A 41 AF D3 A3 C6 20 67 EA 9C 6C B9.
TEST_P(DecodeDocument, TakesTheTextAndRemembersItsKind) {
    const DocumentText text = decodeDocument(GetParam().file);
    EXPECT_EQ(text.bytes, GetParam().text);
    EXPECT_EQ(text.format, GetParam().format);
}

// Plain ASCII fits both encodings and counts as Windows-1250, unless a byte order mark says UTF-8.
// CR LF followed by a lone LF gives the CR LF kind, while the text keeps both breaks as they were.
// Four of the five malformed rows also hold a valid \xC4\x85, so a decoder that skipped bad bytes
// would wrongly report UTF-8. The c of "cytat" is written \x63, or kept in a separate literal,
// because it would otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodeDocument,
    ::testing::Values(
        DecodeCase{"Windows1250Polish", "ZA\xAF\xD3\xA3\xC6 g\xEA\x9Cl\xB9\r\n", "ZA\xAF\xD3\xA3\xC6 g\xEA\x9Cl\xB9\r\n",
                   Windows1250},
        DecodeCase{"AsciiIsWindows1250", "plain\ntext\n", "plain\ntext\n", Windows1250},
        DecodeCase{"EmptyIsWindows1250", "", "", Windows1250},
        DecodeCase{"Utf8WithLineFeeds", "ZA\xC5\xBB\xC3\x93\xC5\x81\xC4\x86\ng\xC4\x99\xC5\x9Bl\xC4\x85\n",
                   "ZA\xAF\xD3\xA3\xC6\ng\xEA\x9Cl\xB9\n", Utf8Lf},
        DecodeCase{"Utf8WithCrLf", "\xC5\xBC\xC3\xB3\xC5\x82w\r\nx\n", "\xBF\xF3\xB3w\r\nx\n", Utf8CrLf},
        DecodeCase{"Utf8WithoutLineBreakKeepsCrLf", "\xE2\x80\x9E" "cytat\xE2\x80\x9D", "\x84\x63ytat\x94", Utf8CrLf},
        DecodeCase{"ByteOrderMarkIsKeptAsTheKind", "\xEF\xBB\xBFtekst\r\n", "tekst\r\n", Utf8BomCrLf},
        DecodeCase{"EuroSignTakesThreeBytes", "\xE2\x82\xAC 5", "\x80 5", Utf8CrLf},
        // Bytes that are no well-formed UTF-8 make the file Windows-1250.
        DecodeCase{"LoneLeadByte", "a\xC5 b\xC4\x85", "a\xC5 b\xC4\x85", Windows1250},
        DecodeCase{"OverlongSlash", "\xC0\xAF\xC4\x85", "\xC0\xAF\xC4\x85", Windows1250},
        DecodeCase{"Surrogate", "\xED\xA0\x80\xC4\x85", "\xED\xA0\x80\xC4\x85", Windows1250},
        DecodeCase{"PastTheLastCharacter", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", Windows1250},
        DecodeCase{"CutAtTheEnd", "\xC4\x85\xE2\x82", "\xC4\x85\xE2\x82", Windows1250}));

TEST(DecodeDocument, EveryByteValueInOrderIsWindows1250) {
    // In rising order 0xC3 is followed by 0xC4, which is no continuation byte, so the whole cannot
    // be UTF-8.
    const std::string bytes = test::everyByteExcept();
    EXPECT_EQ(decodeDocument(bytes).bytes, bytes);
    EXPECT_EQ(decodeDocument(bytes).format, Windows1250);
}

struct LackingCase {
    const char* name;
    std::string file;
    std::u16string message;
};

void PrintTo(const LackingCase& c, std::ostream* os) { *os << c.name; }

class DecodeLacking : public ::testing::TestWithParam<LackingCase> {};

TEST_P(DecodeLacking, NamesTheFirstCharacterWindows1250LacksAndItsLine) {
    EXPECT_EQ(documentErrorOf([] { decodeDocument(GetParam().file); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeLacking,
    ::testing::Values(
        LackingCase{"ArrowOnTheThirdLine", "\xC4\x85\r\nb\nc \xE2\x86\x92 d \xE2\x88\x9E",
                    u"Wiersz 3: znak \"\u2192\" (U+2192) spoza Windows-1250/ Line 3: \"\u2192\" (U+2192) is not in "
                    u"Windows-1250"},
        LackingCase{"LoneCrEndsALine", "\xC4\x85\r\r\xE6\x97\xA5",
                    u"Wiersz 3: znak \"\u65E5\" (U+65E5) spoza Windows-1250/ Line 3: \"\u65E5\" (U+65E5) is not in "
                    u"Windows-1250"},
        LackingCase{"BeyondSixteenBits", "\xF0\x9F\x98\x80",
                    u"Wiersz 1: znak \"\U0001F600\" (U+1F600) spoza Windows-1250/ Line 1: \"\U0001F600\" (U+1F600) "
                    u"is not in Windows-1250"}));

// Every line break counts as CR LF, as the editor and Save count it.
TEST(DecodeDocument, TakesTheCapacityWithLineBreaksCountedAsCrLf) {
    // The count is MemoCapacity - 4 letters plus two for each break, exactly the capacity. The
    // lone LF stays one byte in the text, hence the size of MemoCapacity - 1.
    const std::string full = std::string(MemoCapacity - 4, 'a') + "\r\n\n";
    EXPECT_EQ(decodeDocument(full).bytes.size(), MemoCapacity - 1);
    // The first counts MemoCapacity + 2, because LF followed by CR is two breaks. The second is
    // nothing but breaks, two bytes each, and the third counts MemoCapacity + 1.
    for (const std::string& over : {std::string(MemoCapacity - 2, 'a') + "\n\r", std::string(MemoCapacity / 2 + 1, '\n'),
                                    std::string(MemoCapacity - 1, 'a') + "\r"}) {
        EXPECT_EQ(documentErrorOf([&] { decodeDocument(over); }), u"Text exceeds memo capacity");
    }
    // 4,000,000 bytes with LF line breaks are 6,000,000 as saved.
    std::string lineFeeds;
    for (int i = 0; i < 2'000'000; ++i) {
        lineFeeds += "a\n";
    }
    EXPECT_EQ(documentErrorOf([&] { decodeDocument(lineFeeds); }), u"Text exceeds memo capacity");
}

TEST(DecodeDocument, CountsAUtf8FileByItsWindows1250Bytes) {
    std::string letters;
    for (std::size_t i = 0; i < MemoCapacity; ++i) {
        letters += "\xC4\x85";  // ą, one byte in Windows-1250
    }
    // The file is 2 * MemoCapacity bytes long and still fits, since each pair decodes to one byte;
    // a single letter more does not.
    EXPECT_EQ(decodeDocument(letters).bytes, std::string(MemoCapacity, '\xB9'));
    EXPECT_EQ(documentErrorOf([&] { decodeDocument(letters + "x"); }), u"Text exceeds memo capacity");
}

struct EncodeCase {
    const char* name;
    std::string text;  // Windows-1250, CR LF
    DocumentFormat format;
    std::string file;
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeDocument : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeDocument, WritesTheTextInItsKind) {
    EXPECT_EQ(encodeDocument(GetParam().text, GetParam().format), GetParam().file);
}

// The LF kind turns each CR LF into one LF, and the other kinds keep it. The expected a after the
// mark is written \x61, because a plain a would be read as another hex digit of \xBF.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeDocument,
    ::testing::Values(
        EncodeCase{"Windows1250AsItStands", "\xAF\xF3\xB3w\r\n\x80", Windows1250, "\xAF\xF3\xB3w\r\n\x80"},
        EncodeCase{"Utf8WithLineFeeds", "\xAF\xF3\xB3w\r\nb\r\n", Utf8Lf, "\xC5\xBB\xC3\xB3\xC5\x82w\nb\n"},
        EncodeCase{"Utf8WithCrLf", "\xAF\r\n\x84\x94", Utf8CrLf, "\xC5\xBB\r\n\xE2\x80\x9E\xE2\x80\x9D"},
        EncodeCase{"Utf8WithItsMark", "a", Utf8BomCrLf, "\xEF\xBB\xBF\x61"},
        // An undefined byte stands for the C1 control of its number.
        EncodeCase{"UndefinedByte", "\x81\x98", Utf8CrLf, "\xC2\x81\xC2\x98"},
        EncodeCase{"Empty", "", Utf8Lf, ""}));

TEST(DocumentFormat, EveryWindows1250CharacterRoundTripsThroughUtf8) {
    std::string text;
    for (int byte = 0; byte < 256; ++byte) {
        // CR and LF stay out because the encoder takes text with CR LF breaks; one such break is
        // added after the loop.
        if (byte != '\r' && byte != '\n') {
            text.push_back(static_cast<char>(byte));
        }
    }
    text += "\r\nend";
    for (const DocumentFormat& format : {Utf8Lf, Utf8CrLf, Utf8BomCrLf}) {
        // With a Polish letter, so that the file reads as UTF-8 again.
        const std::string file = encodeDocument("\xB9" + text, format);
        const DocumentText back = decodeDocument(file);
        EXPECT_EQ(back.format, format);
        // Compares files and not texts: in the LF kind the decoded text holds LF where the
        // original had CR LF, yet it must encode to the same file.
        EXPECT_EQ(encodeDocument(back.bytes, back.format), file);
    }
}

TEST(OpenDocument, ACharacterWindows1250LacksNamesTheFile) {
    test::TempDir dir;
    test::writeFile(dir.file("chinese.txt"), "ok\n\xE4\xB8\xAD");
    // Caught by hand because documentErrorOf returns the message alone. Here message() names the
    // file, and detail() carries what decodeDocument reports by itself.
    try {
        openDocument(dir.file("chinese.txt"));
        FAIL() << "opened";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.message(), u"Cannot open file " + std::filesystem::path(dir.file("chinese.txt")).u16string());
        EXPECT_EQ(error.detail(),
                  u"Wiersz 2: znak \"\u4E2D\" (U+4E2D) spoza Windows-1250/ Line 2: \"\u4E2D\" (U+4E2D) is not in "
                  u"Windows-1250");
    }
}

TEST(SaveDocument, WritesTheFileInItsKind) {
    test::TempDir dir;
    saveDocument(dir.file("doc.txt"), "\xAF\xF3\xB3w\r\n", Utf8Lf);
    EXPECT_EQ(test::readFile(dir.file("doc.txt")), "\xC5\xBB\xC3\xB3\xC5\x82w\n");
    const DocumentText opened = openDocument(dir.file("doc.txt"));
    // Opening gives back the LF that stands in the file, not the CR LF that was passed to the
    // save.
    EXPECT_EQ(opened.bytes, "\xAF\xF3\xB3w\n");
    EXPECT_EQ(opened.format, Utf8Lf);
}

}  // namespace
}  // namespace morvanta
