#pragma once

#include "paper/Profile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvanta::paper {

// How far an escape sequence reaches past its command byte, so that one the
// model does not carry out is skipped whole rather than printed as text.
struct EscapeForm {
    bool known = false;
    bool modelled = false;
    std::uint8_t parameters = 0;
    bool countedData = false;  // the last two parameters count data bytes, low first
    bool untilNul = false;     // parameters run to a NUL
    const char* name = "";
};

const EscapeForm& escapeForm(CommandSet commands, std::uint8_t command);

// Parameters beyond the form's that `parameters` so far call for (the form
// length in inches after a zero, say).
std::size_t moreParameters(CommandSet commands, std::uint8_t command, std::string_view parameters);
// Data bytes that follow the parameters.
std::size_t dataLength(CommandSet commands, std::uint8_t command, std::string_view parameters);

}  // namespace morvanta::paper
