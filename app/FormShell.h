#pragma once

#include "app/DialogHooks.h"
#include "printer/PrinterUi.h"
#include "settings/AppShell.h"

class QMainWindow;

namespace morvanta {

class MemoEditor;

// The main window as the core sees it: its widths, its editor's display
// lines and its dialogs, with the core's Windows-1250 texts converted here.
class FormShell : public AppShell, public PrinterUi {
public:
    FormShell(QMainWindow& window, MemoEditor& memo, const DialogHooks& dialogs);

    void setEditorWidth(std::int32_t pixels) override;
    std::int32_t editorWidth() const override;
    void setWindowWidth(std::int32_t pixels) override;
    void showMessage(const std::string& text) override;
    void requestTermination() override;

    int displayLineCount() const override;
    std::string displayLine(int index) const override;
    PageAnswer askNextPage() override;
    bool askPrintAnyway(const std::string& question) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& initialText) override;

private:
    QMainWindow& window_;
    MemoEditor& memo_;
    const DialogHooks& dialogs_;
};

}  // namespace morvanta
