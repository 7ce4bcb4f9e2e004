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
                                           Typed{u"\u00A0\t\u0081", u"\u00A0\t\uE081"}));

TEST(Cp1250Test, PlainTextHasTheRealCharactersBehindTheStandIns) {
    EXPECT_EQ(cp1250::plainText(QString::fromUtf16(u"a\u2640b\u2011c?")), QString::fromUtf16(u"a\fb\u00ADc?"));
    EXPECT_EQ(cp1250::fromQString(cp1250::editorText(cp1250::plainText(cp1250::toQString("\x0C\xAD")))),
              "\x0C\xAD");
}

}  // namespace
}  // namespace morvanta
