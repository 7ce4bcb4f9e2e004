#pragma once

#include "settings/AppShell.h"
#include "settings/LayoutSettings.h"

namespace morvanta {

// Sizes the editor to (column count + 1) * pix_pc pixels, so that it wraps
// where the printer's lines end, and the window to the editor plus 20.
void applyLayout(Pitch pitch, const LayoutSettings& layout, AppShell& shell);

}  // namespace morvanta
