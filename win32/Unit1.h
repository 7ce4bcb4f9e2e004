#pragma once

#include "win32/Memo.h"

#include "printer/PrinterUi.h"
#include "settings/AppShell.h"

#include <windows.h>

#include <memory>
#include <string>

namespace morvanta::win32 {

class TForm2;

// The main window: the editor whose lines are the printer's lines, and the
// menu that runs every command. An error that leaves a command is shown in
// the error box, and the window goes on as it was. The core reaches the
// window as its shell and as the printer's user interface.
class TForm1 : public AppShell, public PrinterUi {
public:
    // Reads the settings before the window is first shown.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return handle_; }
    void setAboutWindow(TForm2& about);

    void FormCreate();
    void Open1Click();
    void Save1Click();
    void Print1Click();
    void normal1Click();
    void condensed1Click();
    void polish1Click();
    void N11Click();
    void About1Click();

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
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void runMenuCommand(UINT command);
    void runCommand(void (TForm1::*command)());
    bool mayClose();
    bool save();
    void wrapForPitch();

    HWND handle_ = nullptr;
    std::unique_ptr<Memo> Memo1;
    TForm2* about_ = nullptr;
    std::wstring openDialogName_;
    std::wstring saveDialogName_;
};

}  // namespace morvanta::win32
