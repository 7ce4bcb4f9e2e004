#include "app/support/ScriptedDialogs.h"

namespace morvanta::test {

DialogHooks ScriptedDialogs::hooks() {
    DialogHooks hooks;
    hooks.errorBox = [this](QWidget*, const QString& text) { errors.push_back(text); };
    hooks.messageBox = [this](QWidget*, const QString& text) { messages.push_back(text); };
    hooks.pageQuestion = [this](QWidget*) {
        ++pageQuestions;
        if (pageAnswers.empty()) {
            return PageAnswer::yes;
        }
        PageAnswer answer = pageAnswers.front();
        pageAnswers.pop_front();
        return answer;
    };
    hooks.closeQuestion = [this](QWidget*) {
        ++closeQuestions;
        if (closeAnswers.empty()) {
            return CloseAnswer::no;
        }
        CloseAnswer answer = closeAnswers.front();
        closeAnswers.pop_front();
        return answer;
    };
    hooks.inputBox = [this](QWidget*, const QString& caption, const QString& prompt, const QString& initialText) {
        inputBoxes.push_back({caption, prompt, initialText});
        return inputText.value_or(initialText);
    };
    hooks.openDialog = [this](QWidget*, const QString& startName) {
        openStartNames.push_back(startName);
        return openName;
    };
    hooks.saveDialog = [this](QWidget*, const QString& startName) {
        saveStartNames.push_back(startName);
        return saveName;
    };
    return hooks;
}

}  // namespace morvanta::test
