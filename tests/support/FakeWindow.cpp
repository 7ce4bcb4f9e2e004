#include "support/FakeWindow.h"

namespace morvanta::test {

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

}  // namespace morvanta::test
