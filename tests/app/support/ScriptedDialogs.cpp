/*
 * Builds dialog callbacks that answer from a script without showing a window. Each callback first
 * records the call in the struct, as a count or as the text it was given, and those that ask
 * something then return the scripted answer. A test fills in the answers and reads the records on
 * one object, which the callbacks point back to.
 */
#include "app/support/ScriptedDialogs.h"

namespace morvanta::test {
namespace {

// Takes the answer off the front. With {false} queued and true as the fallback, two calls give
// false, then true.
template <typename Answer>
Answer nextAnswer(std::deque<Answer>& answers, Answer whenNoneLeft) {
    if (answers.empty()) {
        return whenNoneLeft;
    }
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

// The callbacks capture `this`, so the object must outlive them and stay where it is.
DialogHooks ScriptedDialogs::hooks() {
    DialogHooks hooks;
    hooks.errorBox = [this](QWidget*, const QString& text) { errors.push_back(text); };
    hooks.messageBox = [this](QWidget*, const QString& text) { messages.push_back(text); };
    hooks.pageQuestion = [this](QWidget*) {
        ++pageQuestions;
        return nextAnswer(pageAnswers, PageAnswer::yes);
    };
    hooks.printQuestion = [this](QWidget*, const QString& text) {
        printQuestions.push_back(text);
        return printAnyway;
    };
    hooks.stallQuestion = [this](QWidget*) {
        ++stallQuestions;
        return nextAnswer(stallAnswers, false);
    };
    hooks.closeQuestion = [this](QWidget*) {
        ++closeQuestions;
        return nextAnswer(closeAnswers, CloseAnswer::no);
    };
    hooks.inputBox = [this](QWidget*, const QString& caption, const QString& prompt, const QString& initialText) {
        inputBoxes.push_back({caption, prompt, initialText});
        // Cancel gives back the initial text, just as an unchanged OK does.
        return inputText.value_or(initialText);
    };
    hooks.openDialog = [this](QWidget*, const QString& folder) {
        openStartFolders.push_back(folder);
        return openName;
    };
    hooks.saveDialog = [this](QWidget*, const QString& folder, const QString& name) {
        saveStarts.push_back({folder, name});
        return nextAnswer(saveNames, saveName);
    };
    hooks.replaceQuestion = [this](QWidget*, const QString& text) {
        replaceQuestions.push_back(text);
        return nextAnswer(replaceAnswers, true);
    };
    hooks.recoveryQuestion = [this](QWidget*) {
        ++recoveryQuestions;
        return recoveryAnswer;
    };
    return hooks;
}

}  // namespace morvanta::test
