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

    // Retry (true) or Cancel to a printer that stopped taking bytes,
    // answered in turn; once they run out, Cancel.
    std::deque<bool> stallAnswers;
    int stallQuestions = 0;

    // Answered in turn; once they run out, No.
    std::deque<CloseAnswer> closeAnswers;
    int closeQuestions = 0;

    // What OK returns from the input box; nullopt stands for Cancel.
    std::optional<QString> inputText;
    std::vector<QStringList> inputBoxes;  // caption, prompt, initial text

    // The names the file dialogs return; an empty one stands for Cancel.
    // The Save dialog takes its names from saveNames in turn while there
    // are any.
    QString openName;
    QString saveName;
    std::deque<QString> saveNames;
    std::vector<QString> openStartFolders;
    std::vector<QStringList> saveStarts;  // folder, name

    // Answered in turn; once they run out, Yes.
    std::deque<bool> replaceAnswers;
    std::vector<QString> replaceQuestions;

    bool recoveryAnswer = true;
    int recoveryQuestions = 0;

    DialogHooks hooks();
};

}  // namespace morvanta::test
