#pragma once

#include "errors/Error.h"
#include "errors/ShownValue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvanta {

// "'%s' is not a valid integer value", with %s the value as an error box
// shows one (errors/ShownValue.h).
class ConversionError : public Error {
public:
    explicit ConversionError(std::string_view text, std::u16string detail = {});
};

// Leading blanks, then either an optional sign and decimal digits, or one of
// the prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits; nothing may
// follow. Nothing for anything else or a value outside the signed 32-bit
// range.
std::optional<std::int32_t> parseInteger(std::string_view text);

// parseInteger, throwing ConversionError where it gives nothing.
std::int32_t strToInt(std::string_view text);

}  // namespace morvanta
