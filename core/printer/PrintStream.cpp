#include "printer/PrintStream.h"

#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"

#include <algorithm>

namespace morvanta {
namespace {

// The window's lines, with every question answered as a print of all pages
// would have it, and none put to the user.
class AllPagesAnswers : public PrinterUi {
public:
    explicit AllPagesAnswers(const std::vector<std::string>& lines) : lines_(lines) {}

    int displayLineCount() const override { return static_cast<int>(lines_.size()); }
    std::string displayLine(int index) const override { return lines_[static_cast<std::size_t>(index)]; }
    PageAnswer askNextPage() override { return PageAnswer::yes; }
    bool askPrintAnyway(const std::string&) override { return true; }
    std::string inputBox(const std::string&, const std::string&, const std::string& initialText) override {
        return initialText;
    }

private:
    const std::vector<std::string>& lines_;
};

}  // namespace

PrintPreview previewPrint(const PrinterUi& window, const LayoutSettings& layout, bool condensed) {
    // The lines are read from the editor once, for both.
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::max(window.displayLineCount(), 0)));
    for (int i = 0; i < window.displayLineCount(); ++i) {
        lines.push_back(window.displayLine(i));
    }
    PrintPreview preview;
    PrinterPort port = PrinterPort::keeping(preview.stream);
    AllPagesAnswers answers(lines);
    printDocument(port, answers, layout, condensed);
    preview.condensed = condensed;
    preview.lacking = lackingPlaces(lines, condensed ? layout.row_cn : layout.row_nr);
    return preview;
}

}  // namespace morvanta
