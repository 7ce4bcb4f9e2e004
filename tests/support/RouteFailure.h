#pragma once

#include "printer/IoError.h"
#include "printer/PrinterPort.h"
#include "text/Cp1250.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace morvanta::test {

// How a command on a route ended: the error's code and its second line, and
// how long it took.
struct RouteFailure {
    int code = 0;
    std::string message;
    std::string detail;
    std::chrono::steady_clock::duration took{};
};

// Runs `command`; nullopt when it ends without an error.
inline std::optional<RouteFailure> failureOf(const std::function<void()>& command) {
    const auto start = std::chrono::steady_clock::now();
    try {
        command();
    } catch (const IoError& error) {
        return RouteFailure{error.code(), error.what(), cp1250::encode(error.detail()),
                            std::chrono::steady_clock::now() - start};
    }
    return std::nullopt;
}

// One print command of `bytes`: open, write, close.
inline std::optional<RouteFailure> printFailure(PrinterPort& port, const std::string& bytes) {
    return failureOf([&] {
        port.open();
        port.writeBytes(bytes);
        port.close();
    });
}

}  // namespace morvanta::test
