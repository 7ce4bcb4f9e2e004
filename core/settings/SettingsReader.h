#pragma once

#include "settings/AppShell.h"
#include "settings/Settings.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace morvanta {

inline constexpr char SettingsFileName[] = "morvanta.ini";
inline constexpr char SettingsMissingMessage[] = "Can not load morvanta.ini!";

// Applies the settings file's lines to `settings`, in file order. A value
// that does not convert throws ConversionError, on Linux with a detail line
// naming its key and line; the fields set by earlier lines keep their
// values.
void applySettingsText(std::string_view text, Settings& settings);

// Reads the settings file from the current directory, or from the program's
// own folder when the current one has none (findSettings), lays the window
// out for normal pitch and clears `condensed`. A missing or unreadable file
// is reported through the shell, with a second line that says where it was
// looked for (and on Linux why it could not be read), and read as an empty
// one.
void readSettings(Settings& settings, bool& condensed, AppShell& shell,
                  const std::optional<std::filesystem::path>& programFolder = std::nullopt);

}  // namespace morvanta
