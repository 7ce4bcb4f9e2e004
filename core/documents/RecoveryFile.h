#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvanta {

// Where a changed text goes when the desktop session ends without waiting
// for the user's answer: beside the settings file, in the program's
// current directory, as the Windows-1250 bytes Save would write.
inline constexpr char RecoveryFileName[] = "morvanta-recovered.txt";
inline constexpr char RecoveryQuestionText[] =
    "Przywrocic tekst niezapisany przy koncu sesji? Nie: usun go./ "
    "Restore the text left unsaved when the session ended? No: discard it.";

// Puts `text` into the recovery file, replacing one there. Throws
// DocumentError when it cannot.
void keepForRecovery(std::string_view text);

// At start-up: a text kept at the end of the last session is offered back.
// Yes gives it, No gives it up; either way the file goes, so it is offered
// once. Nothing when there is no such file; an error when it cannot be
// read, and then it stays.
std::optional<std::string> recoverText(const std::function<bool()>& restore);

}  // namespace morvanta
