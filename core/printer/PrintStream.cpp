#include "printer/PrintStream.h"

#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"

namespace morvanta {
namespace {

// The window's lines, with every question answered as a print of all pages
// would have it, and none put to the user.
class AllPagesAnswers : public PrinterUi {
public:
    explicit AllPagesAnswers(const PrinterUi& window) : window_(window) {}

    int displayLineCount() const override { return window_.displayLineCount(); }
    std::string displayLine(int index) const override { return window_.displayLine(index); }
    PageAnswer askNextPage() override { return PageAnswer::yes; }
    bool askPrintAnyway(const std::string&) override { return true; }
    std::string inputBox(const std::string&, const std::string&, const std::string& initialText) override {
        return initialText;
    }

private:
    const PrinterUi& window_;
};

}  // namespace

std::string printStream(const PrinterUi& window, const LayoutSettings& layout, bool condensed) {
    std::string bytes;
    PrinterPort port = PrinterPort::keeping(bytes);
    AllPagesAnswers answers(window);
    printDocument(port, answers, layout, condensed);
    return bytes;
}

}  // namespace morvanta
