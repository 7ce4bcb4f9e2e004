#pragma once

#include <functional>

namespace morvanta {

inline constexpr char CloseQuestionText[] = "Zapisac zmiany?/ Save changes?";

// Escape and closing the question itself count as Cancel.
enum class CloseAnswer { yes, no, cancel };

// Whether the main window may close. A text changed since it was last
// opened or saved is asked about first: Yes saves it, and the window closes
// only when `save` says the text is on disk (a cancelled or failed save keeps
// the window and the text); No lets it go; Cancel keeps it.
bool mayClose(bool changed, const std::function<CloseAnswer()>& ask, const std::function<bool()>& save);

}  // namespace morvanta
