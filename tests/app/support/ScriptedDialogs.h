#pragma once

#include "app/DialogHooks.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace morvanta::test {

// Answers the main window's dialogs from the test's script and records what
// they were asked.
struct ScriptedDialogs {
    std::vector<QString> errors;
    std::vector<QString> messages;

    // Answered in turn; once they run out, Yes.
    std::deque<PageAnswer> pageAnswers;
    int pageQuestions = 0;

    // The questions on characters the printer lacks, as asked, and the
    // answer to all of them.
    std::vector<QString> printQuestions;
    bool printAnyway = true;

    // Answered in turn; once they run out, No.
    std::deque<CloseAnswer> closeAnswers;
    int closeQuestions = 0;

    // What OK returns from the input box; nullopt stands for Cancel.
    std::optional<QString> inputText;
    std::vector<QStringList> inputBoxes;  // caption, prompt, initial text

    // The names the file dialogs return; an empty one stands for Cancel.
    QString openName;
    QString saveName;
    std::vector<QString> openStartNames;
    std::vector<QString> saveStartNames;

    DialogHooks hooks();
};

}  // namespace morvanta::test
