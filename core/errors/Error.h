#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace morvanta {

// An error as the user reads it: its message, and where that helps, a second
// line that says what lies behind it and what to do. what() gives the
// message in Windows-1250.
class Error : public std::runtime_error {
public:
    explicit Error(std::u16string message, std::u16string detail = {});

    const std::u16string& message() const noexcept { return message_; }
    const std::u16string& detail() const noexcept { return detail_; }

private:
    std::u16string message_;
    std::u16string detail_;
};

// The text of the standard error box: the message with "." added when its
// last character sorts after "." (so one ending in "!" or "." gets none),
// then the detail, if any, on a line of its own. An error of another kind
// shows its what() read as Windows-1250.
std::u16string errorBoxText(const std::exception& error);

}  // namespace morvanta
