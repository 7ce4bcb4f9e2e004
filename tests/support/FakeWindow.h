#pragma once

#include "program/MainWindow.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace morvanta::test {

// Stands in for the main window: records what the core asks of it and
// answers from the test's script.
class FakeWindow : public MainWindow {
public:
    // The designed widths, before any layout is applied.
    std::int32_t editor = 570;
    std::int32_t window = 581;
    // How the editor takes a width it is given; by default as it stands.
    std::function<std::int32_t(std::int32_t)> editorTakes = [](std::int32_t w) { return w; };

    std::vector<std::string> messages;
    bool terminationRequested = false;

    std::vector<std::string> lines;
    std::function<PageAnswer()> answerPage = [] { return PageAnswer::yes; };
    int pageQuestions = 0;

    // The questions on lacking characters, as asked, and the answer.
    std::vector<std::string> printQuestions;
    bool printAnyway = true;

    // What OK returns from the input box; nullopt stands for Cancel.
    std::optional<std::string> inputText;
    std::vector<std::string> inputBoxAsked;  // caption, prompt, initial text

    // The editor's text as a document holds it, and what it makes of a text
    // it is given (it may throw to refuse it); by default the text itself.
    std::string editorText;
    std::function<std::string(std::string_view)> takeText = [](std::string_view bytes) { return std::string(bytes); };
    // The column counts it was told to wrap at, in turn.
    std::vector<std::int32_t> wrappedAt;

    // Where the dialogs start without a current document.
    UserFolders folders;
    // What the file dialogs return, in turn; once they run out, Cancel.
    std::deque<std::filesystem::path> openNames;
    std::deque<std::filesystem::path> saveNames;
    std::vector<std::filesystem::path> openStartFolders;
    std::vector<DialogStart> saveStarts;

    // Answered in turn; once they run out, Cancel.
    std::deque<CloseAnswer> closeAnswers;
    int closeQuestions = 0;
    // Answered in turn; once they run out, No.
    std::deque<bool> replaceAnswers;
    std::vector<std::u16string> replaceQuestions;
    bool recoveryAnswer = true;
    int recoveryQuestions = 0;

    // What the printer chooser returns; nullopt stands for Cancel. The
    // choices it was offered, each time.
    std::optional<std::string> chosenPrinter;
    std::vector<std::vector<PrinterChoice>> printerChoicesOffered;

    std::vector<std::u16string> errors;

    // The progress window: a loop of its own on the thread that made the
    // window. `duringProgress` runs on each turn of it, say to cancel.
    int progressWindows = 0;
    std::vector<std::string> progressShown;
    std::function<void(JobEvents&)> duringProgress = [](JobEvents&) {};
    // Retry (true) or Cancel to a printer that stopped taking bytes.
    std::function<bool()> answerStall = [] { return false; };
    int stallQuestions = 0;
    // Questions and windows reached from another thread than the window's.
    int offThreadCalls = 0;

    void setEditorWidth(std::int32_t pixels) override { editor = editorTakes(pixels); }
    std::int32_t editorWidth() const override { return editor; }
    void setWindowWidth(std::int32_t pixels) override { window = pixels; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void requestTermination() override { terminationRequested = true; }

    std::vector<std::string> displayLines() const override { return lines; }
    PageAnswer askNextPage() override;
    bool askPrintAnyway(const std::string& question) override;
    std::string inputBox(const std::string& caption, const std::string& prompt,
                         const std::string& initialText) override;

    std::string documentBytes() const override { return editorText; }
    void setDocumentBytes(std::string_view bytes) override;
    void wrapAtColumns(std::int32_t columns) override { wrappedAt.push_back(columns); }

    UserFolders userFolders() const override { return folders; }
    std::optional<std::filesystem::path> chooseFileToOpen(const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> chooseFileToSave(const DialogStart& start) override;
    CloseAnswer askToSaveChanges() override;
    bool askToReplace(const std::u16string& question) override;
    bool askToRecover() override;

    std::optional<std::string> choosePrinter(const std::vector<PrinterChoice>& choices) override {
        printerChoicesOffered.push_back(choices);
        return chosenPrinter;
    }

    void showError(const std::u16string& text) override { errors.push_back(text); }

    void runProgress(JobEvents& events) override;
    void wake() override;
    void showProgress(const std::string& text) override;
    void closeProgress() override;
    bool askRetryStalled() override;

private:
    void onWindowThread();

    std::thread::id windowThread_ = std::this_thread::get_id();
    std::mutex wakeMutex_;
    std::condition_variable woken_;
    bool wakePending_ = false;
    bool progressOpen_ = false;
};

}  // namespace morvanta::test
