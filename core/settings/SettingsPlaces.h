#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace morvanta {

// The settings file's text from the first place that has one, or the line
// that says where it was looked for and why it could not be read.
struct FoundSettings {
    std::optional<std::string> bytes;
    std::string detail;  // Windows-1250
    // The file in use: where it was found, or where one belongs when no
    // place has it (the current folder).
    std::filesystem::path file;
    bool missing = false;
};

// The settings file is sought in the current folder, then in the program's
// own folder where the front end names one: a program started from a
// shortcut, the task bar or a start menu often runs in a folder not its
// own. A file that is there but cannot be read is not passed over for the
// next place. When no place has the file, the detail names them all.
FoundSettings findSettings(const std::optional<std::filesystem::path>& programFolder);

// A folder as the message box can show it, in Windows-1250: a character it
// lacks shows as "?", and a name that is no text shows its bytes.
std::string shownFolder(const std::filesystem::path& folder);

}  // namespace morvanta
