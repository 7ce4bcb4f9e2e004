#pragma once

#include "settings/AppShell.h"
#include "settings/Settings.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace morvanta {

inline constexpr char SettingsFileName[] = "morvanta.ini";
inline constexpr char SettingsMissingMessage[] = "Can not load morvanta.ini!";
// Editors that write UTF-8 may put this mark first; the reader skips it.
inline constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";
inline constexpr char Utf16SettingsDetail[] =
    "morvanta.ini jest w UTF-16: zapisz go jako ANSI/Windows-1250 lub UTF-8/ "
    "morvanta.ini is UTF-16 text: it must be saved as ANSI/Windows-1250 or UTF-8 text.";
inline constexpr char NarrowEditorMessage[] =
    "Edytor wezszy niz jeden znak/ The settings leave the editor narrower than one character!";
inline constexpr char NarrowEditorAdvice[] =
    "col_nr and col_cn must be 1 or more, pix_pc the editor font's width in pixels, such as 7.";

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
// one; so is a UTF-16 file, with a line that says how to save it. A UTF-8
// byte-order mark at the start is skipped. Settings that leave the editor
// narrower than one character in either pitch are shown in the same box,
// and the widths are still the rule's.
void readSettings(Settings& settings, bool& condensed, AppShell& shell,
                  const std::optional<std::filesystem::path>& programFolder = std::nullopt);

}  // namespace morvanta
