#pragma once

namespace morvanta::paper {

// An open preview reads the editor again once it has been left alone this
// long after an edit, so that typing never waits for the paper; a pitch
// change is read at once.
inline constexpr int EditorPauseMs = 150;

}  // namespace morvanta::paper
