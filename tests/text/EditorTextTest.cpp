#include "text/EditorText.h"

#include "support/Bytes.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta {
namespace {

using namespace std::string_literals;

TEST(EditorText, EveryByteComesBackFromWhatTheEditorShows) {
    const std::string bytes = test::everyByteExcept();
    const std::u16string shown = editorText(bytes);
    ASSERT_EQ(shown.size(), 256u);
    EXPECT_EQ(documentBytes(shown), bytes);
}

// Copied out as real characters and pasted back, or pasted back as the
// stand-ins themselves, the bytes are the same; a stand-in that had no way
// back would lose the user's byte.
TEST(EditorText, EveryByteSurvivesCopyAndPasteInEitherEditor) {
    const std::string bytes = test::everyByteExcept("\r\n");
    const std::u16string shown = editorText(bytes);
    EXPECT_EQ(plainText(shown), cp1250::decode(bytes));
    EXPECT_EQ(editorInput(plainText(shown), TypedStandIns::AreForeign), shown);
    EXPECT_EQ(editorInput(plainText(shown), TypedStandIns::AreTheirCharacters), shown);
    EXPECT_EQ(editorInput(shown, TypedStandIns::AreTheirCharacters), shown);
}

struct Shown {
    unsigned char byte;
    char16_t character;
    bool standIn;
};

void PrintTo(const Shown& shown, std::ostream* os) { *os << "byte " << static_cast<int>(shown.byte); }

class EditorTextShownTest : public ::testing::TestWithParam<Shown> {};

TEST_P(EditorTextShownTest, ByteIsShownByOneCharacterThatGivesItBack) {
    const Shown& c = GetParam();
    EXPECT_EQ(editorText(std::string(1, static_cast<char>(c.byte))), std::u16string(1, c.character));
    EXPECT_EQ(byteShownBy(c.character), c.byte);
    EXPECT_EQ(isStandIn(c.character), c.standIn);
    if (c.standIn) {
        // The stand-in must be no character of the code page, or two bytes
        // would look the same.
        EXPECT_FALSE(cp1250::fromUnicode(c.character).has_value());
        EXPECT_EQ(byteShownBy(cp1250::toUnicode(c.byte)), c.byte);
    }
}

// Polish letters and bytes where Windows-1250 differs from its neighbours
// show as themselves; what would take no column on screen, or could not be
// held, shows as a stand-in.
INSTANTIATE_TEST_SUITE_P(
    Bytes, EditorTextShownTest,
    ::testing::Values(Shown{0xB9, u'ą', false}, Shown{0x9C, u'ś', false}, Shown{0x8F, u'Ź', false},
                      Shown{0xA3, u'Ł', false}, Shown{0x80, u'€', false}, Shown{0xA0, u'\u00A0', false},
                      Shown{0x09, u'\t', false}, Shown{0x0A, u'\n', false}, Shown{0x1B, u'\x1B', false},
                      Shown{0x00, u'\u2400', true}, Shown{0x0C, u'\u2640', true}, Shown{0x1C, u'\u241C', true},
                      Shown{0x1D, u'\u241D', true}, Shown{0x1E, u'\u241E', true}, Shown{0x1F, u'\u241F', true},
                      Shown{0x7F, u'\u2421', true}, Shown{0x81, u'\uE081', true}, Shown{0x83, u'\uE083', true},
                      Shown{0x88, u'\uE088', true}, Shown{0x90, u'\uE090', true}, Shown{0x98, u'\uE098', true},
                      Shown{0xAD, u'\u2011', true}));

struct Typed {
    const char* name;
    std::u16string typed;
    std::u16string asTheirCharacters;
    std::u16string asForeign;
};

class EditorInputTest : public ::testing::TestWithParam<Typed> {};

TEST_P(EditorInputTest, TypedTextIsHeldAsTheEditorShowsItsBytes) {
    EXPECT_EQ(editorInput(GetParam().typed, TypedStandIns::AreTheirCharacters), GetParam().asTheirCharacters);
    EXPECT_EQ(editorInput(GetParam().typed, TypedStandIns::AreForeign), GetParam().asForeign);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, EditorInputTest,
    ::testing::Values(
        Typed{"FormFeedAndSoftHyphen", u"a\fb\u00ADc", u"a\u2640b\u2011c", u"a\u2640b\u2011c"},
        Typed{"Nul", u"a\0b"s, u"a\u2400b", u"a\u2400b"},
        Typed{"UndefinedByte", u"\u0081\u0098", u"\uE081\uE098", u"\uE081\uE098"},
        // A pasted "♀" ejects a page only where copies carry the stand-ins.
        Typed{"StandIns", u"\u2640\u2011\u2400\uE081", u"\u2640\u2011\u2400\uE081", u"????"},
        Typed{"LineBreaksOfEverySystem", u"a\r\nb\rc\nd\u2028e\u2029f\u0085g", u"a\nb\nc\nd\ne\nf\ng",
              u"a\nb\nc\nd\ne\nf\ng"},
        Typed{"ForeignCharacters", u"żółw Жук ✓ \U0001F600!", u"żółw ??? ? ?!", u"żółw ??? ? ?!"},
        Typed{"LoneSurrogates", u"\xD800x\xDC00", u"?x?", u"?x?"},
        Typed{"KeptAsTheyAre", u"\u00A0\t\x1B", u"\u00A0\t\x1B", u"\u00A0\t\x1B"}),
    [](const ::testing::TestParamInfo<Typed>& param) { return std::string(param.param.name); });

TEST(EditorText, BytesOfTextGiveOneQuestionMarkForEachForeignCharacter) {
    EXPECT_EQ(documentBytes(u"żółw Жук ✓ \U0001F600!"), "\xBF\xF3\xB3w ??? ? ?!");
    EXPECT_EQ(documentBytes(u"\xD800x"), "?x");
    EXPECT_EQ(documentBytes(u"\u2400\f\u2640"), "\0\x0C\x0C"s);
}

TEST(EditorText, PlainTextHasTheRealCharactersBehindTheStandIns) {
    EXPECT_EQ(plainText(u"a\u2640b\u2011c\u2400\uE090?"), u"a\fb\u00ADc\0\u0090?"s);
}

}  // namespace
}  // namespace morvanta
