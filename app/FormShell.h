/*
 * Puts the program's MainWindow interface onto the real widgets: calls about text and widths go to
 * the editor and the window, questions go through DialogHooks. While a printer command runs,
 * runProgress() stays in a modal loop and the other progress calls reach its window through
 * `progress_`.
 */
#pragma once

#include "app/DialogHooks.h"
#include "program/MainWindow.h"

class QMainWindow;

namespace morvanta {

class MemoEditor;
class ProgressWindow;

// The main window as the program sees it: its widths, its editor and its
// dialogs, with the core's Windows-1250 texts converted here.
class FormShell : public MainWindow {
public:
    // Keeps references only, so all three arguments must outlive the shell.
    FormShell(QMainWindow& window, MemoEditor& memo, const DialogHooks& dialogs);

    // Clamped to what Qt accepts: -5 becomes 0.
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
    // Only queues a call to the window's thread, so it may come from another one; a wake that
    // arrives after the progress window has gone finds `progress_` null and does nothing.
    void wake() override;
    // This and closeProgress() use `progress_` unchecked, so call them only while runProgress() is
    // in its loop.
    void showProgress(const std::string& text) override;
    void closeProgress() override;
    bool askRetryStalled() override;

private:
    // A question asked while a printer command runs goes over its window.
    QWidget* dialogParent() const;

    QMainWindow& window_;
    MemoEditor& memo_;
    const DialogHooks& dialogs_;
    // Points at a local of runProgress(), hence null outside its loop.
    ProgressWindow* progress_ = nullptr;
};

}  // namespace morvanta
