#include "printer/PrintStream.h"

#include "printer/AllPagesAnswers.h"
#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"

namespace morvanta {

PrintPreview previewPrint(const PrinterUi& window, const LayoutSettings& layout, bool condensed) {
    return previewPrint(window.displayLines(), layout, condensed);
}

PrintPreview previewPrint(const std::vector<std::string>& lines, const LayoutSettings& layout, bool condensed) {
    PrintPreview preview;
    PrinterPort port = PrinterPort::keeping(preview.stream);
    AllPagesAnswers answers(lines);
    printDocument(port, answers, lines, layout, condensed);
    preview.condensed = condensed;
    // The page length is chosen as printDocument chooses it, so these places match the pages in
    // the stream.
    preview.lacking = lackingPlaces(lines, condensed ? layout.row_cn : layout.row_nr);
    return preview;
}

}  // namespace morvanta
