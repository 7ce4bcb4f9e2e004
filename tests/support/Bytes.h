#pragma once

#include <string>
#include <string_view>

namespace morvanta::test {

// Every byte value from 0 to 255 in order, less those in `leftOut`.
inline std::string everyByteExcept(std::string_view leftOut = {}) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        char byte = static_cast<char>(value);
        if (leftOut.find(byte) == std::string_view::npos) {
            bytes.push_back(byte);
        }
    }
    return bytes;
}

}  // namespace morvanta::test
