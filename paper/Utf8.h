/*
 * Appends one code point to a string as UTF-8, keeping what the string already holds.
 */
#pragma once

#include <string>

namespace morvanta::paper {

void appendUtf8(std::string& out, char32_t c);

}  // namespace morvanta::paper
