#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvanta::test {

// The integer conversion's rules written out again a second way, on the
// standard library's own digit reader, to hold the conversion against.
std::optional<std::int32_t> integerByTheRules(std::string_view text);

}  // namespace morvanta::test
