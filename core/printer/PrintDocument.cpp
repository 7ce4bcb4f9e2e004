#include "printer/PrintDocument.h"

#include "printer/ControlCodes.h"
#include "printer/LackingCharacters.h"
#include "printer/Overstrike.h"

#include <string>
#include <vector>

namespace morvanta {
namespace {

constexpr char CarriageReturn[] = {static_cast<char>(control::CR)};
constexpr char LineFeed[] = {static_cast<char>(control::LF)};
constexpr std::string_view CR(CarriageReturn, 1);
constexpr std::string_view LF(LineFeed, 1);

// The base pass, the head back, the marks struck over it where there are
// any, and the paper fed: each its own operation.
void printLine(PrinterPort& port, const std::string& line, OverstrikeLine& passes) {
    overstrike(line, passes);
    if (passes.hasMarks) {
        port.writeEach({passes.base, CR, passes.marks, CR, LF});
    } else {
        port.writeEach({passes.base, CR, LF});
    }
}

}  // namespace

void printDocument(PrinterPort& port, PrinterUi& ui, const LayoutSettings& layout, bool condensed) {
    printDocument(port, ui, ui.displayLines(), layout, condensed);
}

void printDocument(PrinterPort& port, PrinterUi& ui, const std::vector<std::string>& lines,
                   const LayoutSettings& layout, bool condensed) {
    // Asked before the port opens, so that No spends no paper.
    if (const auto lacking = findLacking(lines); lacking && !ui.askPrintAnyway(lackingQuestion(*lacking))) {
        return;
    }
    port.open();
    int page = 1;
    std::int32_t pageLine = 0;
    OverstrikeLine passes;
    for (const std::string& line : lines) {
        port.startingLine(page, pageLine + 1);
        printLine(port, line, passes);
        ++pageLine;
        if (pageLine == (condensed ? layout.row_cn : layout.row_nr)) {
            pageLine = 0;
            ++page;
            port.writeByte(control::FF);
            port.endPage();
            if (ui.askNextPage() == PageAnswer::no) {
                break;
            }
        }
    }
    port.close();
}

}  // namespace morvanta
