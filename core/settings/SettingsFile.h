#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvanta {

// A settings file is a few hundred bytes written by hand; anything past this
// is no settings file (a link to /dev/zero, a log given the wrong name), and
// reading on would only fill memory.
inline constexpr std::size_t SettingsFileLimit = std::size_t{1} << 20;
// How long start-up waits for a settings file that is no plain file (a FIFO,
// a device) to reach its end.
inline constexpr std::chrono::milliseconds SettingsFileWait{2000};

// The settings file's bytes, or why it has none.
struct SettingsFileText {
    std::optional<std::string> bytes;
    // Why it could not be read, for the message box in Windows-1250; empty
    // where the platform's messages carry none.
    std::string why;
    // There is no file of that name, so another place may be tried.
    bool missing = false;
};

// Reads the whole file `name`, refusing one past SettingsFileLimit and one
// that does not end within SettingsFileWait; never waits longer.
SettingsFileText readSettingsFile(const std::filesystem::path& name);

// The detail line of a value that does not convert: which key on which line
// (counted from 1); empty where the platform's messages carry none.
std::u16string valueErrorDetail(std::string_view key, std::size_t line);

}  // namespace morvanta
