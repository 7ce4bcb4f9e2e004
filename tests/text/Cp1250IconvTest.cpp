// The code page against an independent table: the C library's own CP1250.
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iconv.h>
#include <optional>
#include <set>

namespace morvanta {
namespace {

// The character the C library reads `byte` as; nothing where its table has
// none.
std::optional<char32_t> libraryCharacter(iconv_t convert, std::uint8_t byte) {
    char in[1] = {static_cast<char>(byte)};
    char32_t out[2] = {};
    char* inAt = in;
    char* outAt = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    if (iconv(convert, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return std::nullopt;
    }
    return out[0];
}

TEST(Cp1250AgainstTheCLibrary, EveryByteIsTheLibrarysCharacter) {
    iconv_t convert = iconv_open("UTF-32LE", "CP1250");
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        GTEST_SKIP() << "the C library has no CP1250";
    }
    // The five bytes the code page leaves undefined stand for the C1
    // controls of the same number, so that every byte survives a round trip.
    const std::set<int> undefined = {0x81, 0x83, 0x88, 0x90, 0x98};
    for (int byte = 0; byte < 256; ++byte) {
        std::optional<char32_t> expected = libraryCharacter(convert, static_cast<std::uint8_t>(byte));
        EXPECT_EQ(!expected, undefined.contains(byte)) << "byte " << byte;
        const char32_t character = expected.value_or(static_cast<char32_t>(byte));
        EXPECT_EQ(static_cast<char32_t>(cp1250::toUnicode(static_cast<std::uint8_t>(byte))), character)
            << "byte " << byte;
        EXPECT_EQ(cp1250::fromUnicode(character), byte) << "byte " << byte;
    }
    iconv_close(convert);
}

}  // namespace
}  // namespace morvanta
