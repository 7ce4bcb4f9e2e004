#include "printer/PrintDocument.h"

#include "printer/ControlCodes.h"
#include "printer/LackingCharacters.h"
#include "printer/Overstrike.h"

namespace morvanta {
namespace {

void printLine(PrinterPort& port, const std::string& line) {
    OverstrikeLine passes = overstrike(line);
    port.writeBytes(passes.base);
    port.writeByte(control::CR);
    if (passes.hasMarks) {
        port.writeBytes(passes.marks);
        port.writeByte(control::CR);
    }
    port.writeByte(control::LF);
}

}  // namespace

void printDocument(PrinterPort& port, PrinterUi& ui, const LayoutSettings& layout, bool condensed) {
    const int lineCount = ui.displayLineCount();
    // Asked before the port opens, so that No spends no paper.
    if (const auto lacking = findLacking(ui, lineCount); lacking && !ui.askPrintAnyway(lackingQuestion(*lacking))) {
        return;
    }
    port.open();
    std::int32_t pageLine = 0;
    for (int i = 0; i < lineCount; ++i) {
        printLine(port, ui.displayLine(i));
        ++pageLine;
        if (pageLine == (condensed ? layout.row_cn : layout.row_nr)) {
            pageLine = 0;
            port.writeByte(control::FF);
            if (ui.askNextPage() == PageAnswer::no) {
                break;
            }
        }
    }
    port.close();
}

}  // namespace morvanta
