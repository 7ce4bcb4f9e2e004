#include "support/FakeWindow.h"

namespace morvanta::test {
namespace {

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

std::string FakeWindow::displayLine(int index) const {
    return lines.at(static_cast<std::size_t>(index));
}

PageAnswer FakeWindow::askNextPage() {
    ++pageQuestions;
    return answerPage();
}

bool FakeWindow::askPrintAnyway(const std::string& question) {
    printQuestions.push_back(question);
    return printAnyway;
}

std::string FakeWindow::inputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& initialText) {
    inputBoxAsked = {caption, prompt, initialText};
    return inputText.value_or(initialText);
}

void FakeWindow::setDocumentBytes(std::string_view bytes) {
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

}  // namespace morvanta::test
