#pragma once

namespace morvanta {

// The task bar's name for the program, and the caption of its message boxes.
inline constexpr char ApplicationTitle[] = "Morvanta_PL (A)";

}  // namespace morvanta
