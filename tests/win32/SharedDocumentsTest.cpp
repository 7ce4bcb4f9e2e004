// The shared documents in the program's editor in this process, printed by
// the print command in both pitches. The streams go into the shared
// folder, and a later step holds them against the Linux program's.
#include "win32/Memo.h"

#include "support/FilePrinter.h"
#include "support/SharedDocuments.h"

#include "printer/PrintDocument.h"
#include "settings/LayoutSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace morvanta::test {
namespace {

constexpr LayoutSettings Layout{80, 136, 60, 60, 7};

// The main window's side of printing: the editor's lines, and Yes to every
// question.
class EditorLines : public PrinterUi {
public:
    explicit EditorLines(const win32::Memo& memo) : memo_(memo) {}
    int displayLineCount() const override { return memo_.displayLineCount(); }
    std::string displayLine(int index) const override { return memo_.displayLine(index); }
    PageAnswer askNextPage() override { return PageAnswer::yes; }
    bool askPrintAnyway(const std::string&) override { return true; }
    std::string inputBox(const std::string&, const std::string&, const std::string& initial) override { return initial; }

private:
    const win32::Memo& memo_;
};

// The folder as Wine names it: drive Z: is the Unix root.
std::filesystem::path streamFolder() { return std::filesystem::path("Z:" MORVANTA_PRINT_STREAMS) / "windows"; }

TEST(SharedDocuments, PrintInBothPitchesIntoTheSharedFolder) {
    const std::filesystem::path folder = streamFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 1200, 400, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    {
        win32::Memo memo(parent, RECT{0, 0, 570, 273});
        EditorLines lines(memo);
        for (const SharedDocument& document : sharedDocuments()) {
            memo.setDocumentBytes(document.bytes);
            for (const bool condensed : {false, true}) {
                // As the pitch commands set the editor.
                memo.setWidth(((condensed ? Layout.col_cn : Layout.col_nr) + 1) * Layout.pix_pc);
                memo.wrapAtColumns(condensed ? Layout.col_cn : Layout.col_nr);
                FilePrinter printer;
                printDocument(printer.port, lines, Layout, condensed);
                writeFile((folder / printStreamName(document.name, condensed)).string(), printer.printed());
            }
        }
    }
    DestroyWindow(parent);
}

}  // namespace
}  // namespace morvanta::test
