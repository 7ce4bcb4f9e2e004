#include "app/Cp1250.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta {
namespace {

std::string everyByte() { return test::everyByteExcept(); }

TEST(Cp1250Test, EveryByteComesBackFromItsCharacter) {
    QString text = cp1250::toQString(everyByte());
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1250::fromQString(text), everyByte());
    for (QChar c : text) {
        EXPECT_TRUE(cp1250::canEncode(c)) << static_cast<int>(c.unicode());
    }
}

struct Letter {
    unsigned char byte;
    char16_t character;
};

void PrintTo(const Letter& letter, std::ostream* os) { *os << "byte " << static_cast<int>(letter.byte); }

class Cp1250LetterTest : public ::testing::TestWithParam<Letter> {};

TEST_P(Cp1250LetterTest, ByteIsItsWindows1250Character) {
    const char byte = static_cast<char>(GetParam().byte);
    EXPECT_EQ(cp1250::toQString(std::string(1, byte)), QString(QChar(GetParam().character)));
    EXPECT_EQ(cp1250::fromQString(QString(QChar(GetParam().character))), std::string(1, byte));
}

// The eighteen Polish letters, then bytes where Windows-1250 differs from
// ISO 8859-2 or Latin-1, and the undefined ones.
INSTANTIATE_TEST_SUITE_P(Letters, Cp1250LetterTest,
                         ::testing::Values(Letter{0xEA, u'ę'}, Letter{0xF3, u'ó'}, Letter{0xB9, u'ą'},
                                           Letter{0x9C, u'ś'}, Letter{0xB3, u'ł'}, Letter{0xBF, u'ż'},
                                           Letter{0x9F, u'ź'}, Letter{0xE6, u'ć'}, Letter{0xF1, u'ń'},
                                           Letter{0xCA, u'Ę'}, Letter{0xD3, u'Ó'}, Letter{0xA5, u'Ą'},
                                           Letter{0x8C, u'Ś'}, Letter{0xA3, u'Ł'}, Letter{0xAF, u'Ż'},
                                           Letter{0x8F, u'Ź'}, Letter{0xC6, u'Ć'}, Letter{0xD1, u'Ń'},
                                           Letter{0x80, u'€'}, Letter{0xB1, u'±'}, Letter{0xA0, u'\u00A0'},
                                           Letter{0x81, u'\u0081'}, Letter{0x98, u'\u0098'},
                                           Letter{0x00, u'\u0000'}, Letter{0x09, u'\t'}));

// They would take no room on screen, but a column on paper.
TEST(Cp1250Test, FormFeedAndSoftHyphenHaveVisibleStandIns) {
    EXPECT_EQ(cp1250::toQString("\x0C"), QString(QChar(u'\u2640')));
    EXPECT_EQ(cp1250::toQString("\xAD"), QString(QChar(u'\u2011')));
    EXPECT_EQ(cp1250::fromQString(QString(QChar(u'\u2640'))), "\x0C");
    EXPECT_EQ(cp1250::fromQString(QString(QChar(u'\u2011'))), "\xAD");
    EXPECT_FALSE(cp1250::canEncode(QChar(u'\u00AD')));
}

TEST(Cp1250Test, CharactersWithoutAByteBecomeQuestionMarks) {
    const QString text = QString::fromUtf8("żółw Жук ✓ \xF0\x9F\x98\x80!");
    EXPECT_EQ(cp1250::editorText(text), QString::fromUtf8("żółw ??? ? ?!"));
    EXPECT_EQ(cp1250::fromQString(text), "\xBF\xF3\xB3w ??? ? ?!");
}

struct Typed {
    const char16_t* typed;
    const char16_t* held;
};

class Cp1250TypedTest : public ::testing::TestWithParam<Typed> {};

// The real form feed and soft hyphen are bytes of the code page; the glyphs
// that stand in for them are not, and a pasted "♀" must never eject a page.
TEST_P(Cp1250TypedTest, TypedTextIsHeldAsTheEditorShowsItsBytes) {
    const QString held = cp1250::editorText(QString::fromUtf16(GetParam().typed));
    EXPECT_EQ(held, QString::fromUtf16(GetParam().held));
}

INSTANTIATE_TEST_SUITE_P(Characters, Cp1250TypedTest,
                         ::testing::Values(Typed{u"a\fb", u"a\u2640b"}, Typed{u"a\u00ADb", u"a\u2011b"},
                                           Typed{u"a\u2640b", u"a?b"}, Typed{u"a\u2011b", u"a?b"},
                                           Typed{u"a\r\nb\rc\nd", u"a\nb\nc\nd"},
                                           Typed{u"a\u2028b\u2029c\u0085d", u"a\nb\nc\nd"},
                                           Typed{u"\u00A0\t\u0081", u"\u00A0\t\u0081"}));

TEST(Cp1250Test, PlainTextHasTheRealCharactersBehindTheStandIns) {
    EXPECT_EQ(cp1250::plainText(QString::fromUtf16(u"a\u2640b\u2011c?")), QString::fromUtf16(u"a\fb\u00ADc?"));
    EXPECT_EQ(cp1250::fromQString(cp1250::editorText(cp1250::plainText(cp1250::toQString("\x0C\xAD")))),
              "\x0C\xAD");
}

}  // namespace
}  // namespace morvanta
