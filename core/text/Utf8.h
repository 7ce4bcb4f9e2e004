#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvanta::utf8 {

// The character whose UTF-8 sequence starts at `at`, moving `at` past it;
// nothing where the bytes there are no well-formed sequence (a stray or
// missing continuation, an overlong form, a surrogate, past U+10FFFF).
std::optional<char32_t> next(std::string_view bytes, std::size_t& at);

// Whether `bytes` is well-formed UTF-8 with at least one character of more
// than one byte, as plain ASCII is no sign of either code.
bool isMultiByteText(std::string_view bytes);

void append(std::string& bytes, char32_t c);

}  // namespace morvanta::utf8
