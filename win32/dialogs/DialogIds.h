#pragma once

namespace morvanta::win32 {

// The program icon in the executable's resources.
inline constexpr int ProgramIconId = 1;

}  // namespace morvanta::win32
