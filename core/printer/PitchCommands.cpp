/*
 * Switches the printer's pitch with one control byte, SI for condensed and DC2 otherwise, then
 * brings the caller's flag and the editor's layout into line with it.
 */
#include "printer/PitchCommands.h"

#include "printer/ControlCodes.h"
#include "settings/ApplyLayout.h"

namespace morvanta {

void selectPitch(Pitch pitch, PrinterPort& port, bool& condensed, const LayoutSettings& layout,
                 AppShell& shell) {
    // A throw here skips the step below.
    sendPitch(pitch, port);
    adoptPitch(pitch, condensed, layout, shell);
}

void sendPitch(Pitch pitch, PrinterPort& port) {
    port.open();
    port.writeByte(pitch == Pitch::condensed ? control::SI : control::DC2);
    port.close();
}

void adoptPitch(Pitch pitch, bool& condensed, const LayoutSettings& layout, AppShell& shell) {
    condensed = pitch == Pitch::condensed;
    applyLayout(pitch, layout, shell);
}

}  // namespace morvanta
