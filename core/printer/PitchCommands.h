#pragma once

#include "printer/PrinterPort.h"
#include "settings/AppShell.h"
#include "settings/LayoutSettings.h"

namespace morvanta {

// Tells the printer the pitch, then records it and re-lays out the editor.
// Nothing changes when the byte could not be sent.
void selectPitch(Pitch pitch, PrinterPort& port, bool& condensed, const LayoutSettings& layout,
                 AppShell& shell);

// The two halves of selectPitch, for a command that sends the byte off the
// UI thread and lays out the editor on it once the byte went.
void sendPitch(Pitch pitch, PrinterPort& port);
void adoptPitch(Pitch pitch, bool& condensed, const LayoutSettings& layout, AppShell& shell);

}  // namespace morvanta
