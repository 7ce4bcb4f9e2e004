#pragma once

#include "printer/PrinterPort.h"
#include "settings/AppShell.h"
#include "settings/LayoutSettings.h"

namespace morvanta {

// Tells the printer the pitch, then records it and re-lays out the editor.
// Nothing changes when the byte could not be sent.
void selectPitch(Pitch pitch, PrinterPort& port, bool& condensed, const LayoutSettings& layout,
                 AppShell& shell);

}  // namespace morvanta
