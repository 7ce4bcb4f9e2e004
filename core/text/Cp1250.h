#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvanta::cp1250 {

// The character that `byte` stands for in Windows-1250. The five bytes the
// code page leaves undefined stand for the C1 controls of the same number,
// so that every byte has a character and comes back as itself.
char16_t toUnicode(std::uint8_t byte);

// The byte that stands for `c`, if the code page has it.
std::optional<std::uint8_t> fromUnicode(char32_t c);

// The text of `bytes`, one character a byte.
std::u16string decode(std::string_view bytes);

// The bytes of `text`; a character the code page lacks, a pair of surrogates
// among them, becomes one "?".
std::string encode(std::u16string_view text);

}  // namespace morvanta::cp1250
