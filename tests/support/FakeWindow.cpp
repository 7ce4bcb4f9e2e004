/*
 * Answers questions from fields and queues that the test fills beforehand, and records or counts
 * what was asked. While a progress window is open, runProgress loops on the calling thread,
 * serving events until closeProgress clears progressOpen_. That flag has no lock, so it belongs to
 * the window's thread; wakePending_ is shared with threads that call wake and is guarded by
 * wakeMutex_.
 */
#include "support/FakeWindow.h"

namespace morvanta::test {
namespace {

// An empty queue gives nullopt, which leaves the fallback answer to the caller.
template <typename Answer>
std::optional<Answer> nextAnswer(std::deque<Answer>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

PageAnswer FakeWindow::askNextPage() {
    onWindowThread();
    ++pageQuestions;
    return answerPage();
}

bool FakeWindow::askPrintAnyway(const std::string& question) {
    onWindowThread();
    printQuestions.push_back(question);
    return printAnyway;
}

std::string FakeWindow::inputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& initialText) {
    onWindowThread();
    inputBoxAsked = {caption, prompt, initialText};
    // Cancel returns the initial text, so the caller cannot tell it from OK on an unchanged text.
    return inputText.value_or(initialText);
}

void FakeWindow::setDocumentBytes(std::string_view bytes) {
    // If takeText throws, the assignment never happens and the old text stays.
    editorText = takeText(bytes);
}

std::optional<std::filesystem::path> FakeWindow::chooseFileToOpen(const std::filesystem::path& folder) {
    openStartFolders.push_back(folder);
    return nextAnswer(openNames);
}

std::optional<std::filesystem::path> FakeWindow::chooseFileToSave(const DialogStart& start) {
    saveStarts.push_back(start);
    return nextAnswer(saveNames);
}

bool FakeWindow::askToReplace(const std::u16string& question) {
    replaceQuestions.push_back(question);
    return nextAnswer(replaceAnswers).value_or(false);
}

bool FakeWindow::askToRecover() {
    ++recoveryQuestions;
    return recoveryAnswer;
}

CloseAnswer FakeWindow::askToSaveChanges() {
    ++closeQuestions;
    return nextAnswer(closeAnswers).value_or(CloseAnswer::cancel);
}

// A call from the wrong thread is counted, not stopped, so the test can check the total
// afterwards.
void FakeWindow::onWindowThread() {
    if (std::this_thread::get_id() != windowThread_) {
        ++offThreadCalls;
    }
}

void FakeWindow::runProgress(JobEvents& events) {
    onWindowThread();
    ++progressWindows;
    progressOpen_ = true;
    // Events may be waiting already; if serving them closes the window, the loop never runs.
    events.serve();
    while (progressOpen_) {
        {
            // The turn also ends without a wake, so that `duringProgress`
            // gets its chance while the command waits on the printer.
            std::unique_lock lock(wakeMutex_);
            // The flag keeps a wake that came before the wait, and several wakes merge into one
            // turn.
            woken_.wait_for(lock, std::chrono::milliseconds(20), [this] { return wakePending_; });
            wakePending_ = false;
        }
        // The lock is released by now, so a wake called from here cannot deadlock.
        duringProgress(events);
        events.serve();
    }
}

void FakeWindow::wake() {
    {
        std::lock_guard lock(wakeMutex_);
        wakePending_ = true;
    }
    woken_.notify_one();
}

void FakeWindow::showProgress(const std::string& text) {
    onWindowThread();
    progressShown.push_back(text);
}

void FakeWindow::closeProgress() {
    onWindowThread();
    progressOpen_ = false;
}

bool FakeWindow::askRetryStalled() {
    onWindowThread();
    ++stallQuestions;
    return answerStall();
}

}  // namespace morvanta::test
