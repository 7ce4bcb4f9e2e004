#pragma once

#include "win32/Memo.h"

#include "program/MainWindow.h"
#include "program/Program.h"

#include <windows.h>

#include <memory>
#include <string>

namespace morvanta::win32 {

class PreviewWindow;
class TForm2;

// The main window: the editor whose lines are the printer's lines, and the
// menu whose every entry runs a command of the program, which reaches the
// window as its MainWindow.
class TForm1 : public MainWindow {
public:
    // Reads the settings before the window is first shown.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return handle_; }
    // Null until Preview was first chosen.
    PreviewWindow* previewWindow() const { return preview_.get(); }
    void setAboutWindow(TForm2& about);

    void FormCreate();
    void Open1Click();
    void Save1Click();
    void Print1Click();
    void Printer1Click();
    void Preview1Click();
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

    std::vector<std::string> displayLines() const override;
    PageAnswer askNextPage() override;
    bool askPrintAnyway(const std::string& question) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& initialText) override;

    std::string documentBytes() const override;
    void setDocumentBytes(std::string_view bytes) override;
    void wrapAtColumns(std::int32_t columns) override;

    UserFolders userFolders() const override;
    std::optional<std::filesystem::path> chooseFileToOpen(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> chooseFileToSave(const DialogStart& start) override;
    CloseAnswer askToSaveChanges() override;
    bool askToReplace(const std::u16string& question) override;
    bool askToRecover() override;
    std::optional<std::string> choosePrinter(const std::vector<PrinterChoice>& choices) override;

    void showError(const std::u16string& text) override;

    void runProgress(JobEvents& events) override;
    void wake() override;
    void showProgress(const std::string& text) override;
    void closeProgress() override;
    bool askRetryStalled() override;

private:
    // A question asked while a printer command runs goes over its window.
    HWND dialogOwner() const { return progress_ ? progress_ : handle_; }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void runMenuCommand(UINT command);
    // Ctrl+plus, Ctrl+minus, Ctrl+0: the editor's font a pixel larger,
    // smaller or as designed; the window follows the editor's width.
    void zoom(int step);
    void choosePitch(Pitch pitch);

    HWND handle_ = nullptr;
    // The printer command's progress window while it is up.
    HWND progress_ = nullptr;
    std::unique_ptr<Memo> Memo1;
    Program program_;
    TForm2* about_ = nullptr;
    std::unique_ptr<PreviewWindow> preview_;
};

}  // namespace morvanta::win32
