#include "support/PolishTexts.h"

#include "text/Cp1250.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace morvanta::test {
namespace {

constexpr std::array<std::u16string_view, 32> Words = {
    u"zażółć", u"gęślą", u"jaźń", u"łódź", u"Pchnąć", u"w", u"tę", u"jeża", u"lub", u"ośm", u"skrzyń", u"fig",
    u"Źdźbło", u"chrząszcz", u"brzmi", u"Szczebrzeszyn", u"i", u"się", u"że", u"Ślęża", u"dzień", u"mąka",
    u"biało-czerwony", u"polsko-niemiecko-czeski", u"12-13", u"1939-1945", u"-", u"--", u"e-", u"„cytat”",
    u"Kraków,", u"Gdańsk."};

// What stands between two words: mostly one blank.
constexpr std::array<std::u16string_view, 16> Gaps = {
    u" ", u" ", u" ", u" ", u" ", u" ", u" ", u"  ", u"   ", u"\t", u" \t", u"\t\t", u"        ", u"\r\n", u"\r\n  \t", u"\r\n\r\n"};

// The same numbers from the same seed whatever the library: a small linear
// congruential generator.
class Numbers {
public:
    explicit Numbers(unsigned seed) : state_(seed * 2654435761u + 1) {}
    std::uint32_t below(std::uint32_t n) {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 8) % n;
    }

private:
    std::uint32_t state_;
};

// A word of Polish letters just this wide.
std::u16string wordOfWidth(int width) {
    constexpr std::u16string_view Letters = u"ąęółżźćńśabcdefghijklmnoprstuwyz";
    std::u16string word;
    for (int i = 0; i < width; ++i) {
        word += Letters[static_cast<std::size_t>(i) % Letters.size()];
    }
    return word;
}

std::u16string word(Numbers& numbers) {
    switch (numbers.below(24)) {
    case 0: {
        // As wide as a line of either pitch, or one character more or less.
        constexpr std::array<int, 6> Widths = {79, 80, 81, 135, 136, 137};
        return wordOfWidth(Widths[numbers.below(Widths.size())]);
    }
    case 1: return wordOfWidth(static_cast<int>(20 + numbers.below(300)));
    default: return std::u16string(Words[numbers.below(Words.size())]);
    }
}

}  // namespace

std::string polishText(unsigned seed, int words) {
    Numbers numbers(seed);
    std::u16string text;
    for (int i = 0; i < words; ++i) {
        if (i > 0) {
            text += Gaps[numbers.below(Gaps.size())];
        }
        text += word(numbers);
    }
    return cp1250::encode(text);
}

}  // namespace morvanta::test
