#pragma once

#include "errors/Error.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvanta {

class ConversionError : public Error {
public:
    explicit ConversionError(std::string_view text);
};

// Leading blanks, then either an optional sign and decimal digits, or one of
// the prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits; nothing may
// follow. Throws ConversionError for anything else or a value outside the
// signed 32-bit range.
std::int32_t strToInt(std::string_view text);

}  // namespace morvanta
