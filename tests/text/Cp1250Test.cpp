/*
 * Checks the code page in both directions: whole strings through decode and encode, and single
 * characters through toUnicode and fromUnicode. The round trip alone would pass with two
 * characters swapped in both directions, so the letter table pins chosen bytes to their exact
 * characters. The last tests cover characters without a byte, which fromUnicode reports as empty
 * and encode turns into a question mark.
 */
#include "text/Cp1250.h"

#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

TEST(Cp1250, EveryByteComesBackFromItsCharacter) {
    const std::string bytes = test::everyByteExcept();
    const std::u16string text = cp1250::decode(bytes);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(cp1250::encode(text), bytes);
}

struct Letter {
    unsigned char byte;
    char16_t character;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its byte, instead
// of dumping the struct's memory.
void PrintTo(const Letter& letter, std::ostream* os) { *os << "byte " << static_cast<int>(letter.byte); }

class Cp1250Letter : public ::testing::TestWithParam<Letter> {};

TEST_P(Cp1250Letter, ByteIsItsWindows1250Character) {
    EXPECT_EQ(cp1250::toUnicode(GetParam().byte), GetParam().character);
    EXPECT_EQ(cp1250::fromUnicode(GetParam().character), GetParam().byte);
}

// The Polish letters, bytes where Windows-1250 differs from ISO 8859-2 or
// Latin-1, the highest character it has, and the undefined bytes.
INSTANTIATE_TEST_SUITE_P(Letters, Cp1250Letter,
                         ::testing::Values(Letter{0xEA, u'ę'}, Letter{0xB9, u'ą'}, Letter{0x9C, u'ś'},
                                           Letter{0x8C, u'Ś'}, Letter{0xA3, u'Ł'}, Letter{0x8F, u'Ź'},
                                           Letter{0x80, u'€'}, Letter{0x84, u'„'}, Letter{0x99, u'™'},
                                           Letter{0xB1, u'±'}, Letter{0xA0, u'\u00A0'}, Letter{0xAD, u'\u00AD'},
                                           Letter{0x0C, u'\f'}, Letter{0x81, u'\u0081'}, Letter{0x98, u'\u0098'},
                                           Letter{0x00, u'\0'}, Letter{0xFF, u'˙'}));

TEST(Cp1250, CharactersItLacksHaveNoByte) {
    // U+0085 belongs here although it is a C1 control: byte 0x85 is defined as another character,
    // so the control has no byte to stand for it.
    for (char32_t c : {U'Ж', U'✓', U'\u0085', U'\u2028', U'\u2640', U'\u2011', U'\U0001F600', U'\uFFFF'}) {
        EXPECT_FALSE(cp1250::fromUnicode(c).has_value()) << static_cast<unsigned>(c);
    }
}

TEST(Cp1250, EncodesWhatItLacksAsOneQuestionMarkEach) {
    // The emoji is two UTF-16 units but one character, so it must give one mark, not two.
    EXPECT_EQ(cp1250::encode(u"żółw Жук ✓ \U0001F600!"), "\xBF\xF3\xB3w ??? ? ?!");
    // A high surrogate without its partner becomes one mark and must not swallow the x after it.
    EXPECT_EQ(cp1250::encode(u"\xD800x"), "?x");
}

}  // namespace
}  // namespace morvanta
