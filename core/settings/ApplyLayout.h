#pragma once

#include "settings/AppShell.h"
#include "settings/LayoutSettings.h"

#include <cstdint>

namespace morvanta {

// The widest window both X11 (16-bit signed coordinates) and Win32 take;
// beyond it a window costs memory for nothing anyone can see.
inline constexpr std::int32_t WidestWindow = 32767;
// What the main window adds to its editor's width.
inline constexpr std::int32_t WindowMargin = 20;

// Sizes the editor to (column count + 1) * pix_pc pixels, so that it wraps
// where the printer's lines end, and the window to the editor plus 20. The
// product wraps as 32-bit integers do; a width below 0 or past the widest
// window is clamped to the nearer end, so absurd settings never reach a
// front end.
void applyLayout(Pitch pitch, const LayoutSettings& layout, AppShell& shell);

}  // namespace morvanta
