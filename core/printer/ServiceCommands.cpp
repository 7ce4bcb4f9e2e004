/*
 * Two commands that each open the port, send single bytes and close it.
 */
#include "printer/ServiceCommands.h"

#include "settings/IntegerConversion.h"

namespace morvanta {

void sendOneByte(PrinterPort& port, PrinterUi& ui) {
    port.open();
    std::string text = ui.inputBox(SendCodeCaption, SendCodePrompt, SendCodeInitial);
    auto code = static_cast<std::uint32_t>(strToInt(text));
    // Higher bits are dropped: 300 goes out as 44, and -1 as 255.
    port.writeByte(static_cast<std::uint8_t>(code & 0xFF));
    port.close();
}

void sendDownloadTest(PrinterPort& port) {
    port.open();
    for (std::uint8_t byte : DownloadTestSequence) {
        port.writeByte(byte);
    }
    port.close();
}

}  // namespace morvanta
