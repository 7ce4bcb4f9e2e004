#pragma once

#include "documents/DocumentError.h"

#include <functional>
#include <string>

namespace morvanta::test {

// The message of the DocumentError that `action` throws, as the error box
// reads it; nothing where it throws none.
inline std::u16string documentErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DocumentError& error) {
        return error.message();
    }
    return {};
}

// The same message in Windows-1250, as what() gives it.
inline std::string documentErrorTextOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DocumentError& error) {
        return error.what();
    }
    return {};
}

}  // namespace morvanta::test
