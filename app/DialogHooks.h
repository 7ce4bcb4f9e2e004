/*
 * Holds the program's dialogs as replaceable functions, so that code which needs an answer calls a
 * member here and not the dialog itself. FormShell keeps a reference to one such struct, so a
 * member replaced later counts from the next call on.
 */
#pragma once

#include "app/CloseQuestion.h"
#include "app/ErrorBox.h"
#include "app/FileDialogs.h"
#include "app/InputBox.h"
#include "app/PageQuestion.h"
#include "app/PlainMessageBox.h"
#include "app/PrintQuestion.h"
#include "app/PrinterDialog.h"
#include "app/StallQuestion.h"
#include "app/YesNoQuestion.h"

#include <QString>

#include <functional>

class QWidget;

namespace morvanta {

// Every dialog the main window opens, by default the real ones. Tests put
// their own answers in their place.
struct DialogHooks {
    // A member set to an empty function throws std::bad_function_call when it is called, so a
    // replacement has to be callable.
    std::function<void(QWidget*, const QString& text)> errorBox = showErrorBox;
    std::function<void(QWidget*, const QString& text)> messageBox = showPlainMessage;
    std::function<PageAnswer(QWidget*)> pageQuestion = askNextPage;
    std::function<bool(QWidget*, const QString& text)> printQuestion = askToPrintAnyway;
    std::function<bool(QWidget*)> stallQuestion = askRetryStalled;
    std::function<CloseAnswer(QWidget*)> closeQuestion = askToSaveChanges;
    // The default gives back `initialText` on Cancel, so a caller cannot tell Cancel from OK on an
    // unchanged text.
    std::function<QString(QWidget*, const QString& caption, const QString& prompt, const QString& initialText)>
        inputBox = runInputBox;
    std::function<QString(QWidget*, const QString& folder)> openDialog = chooseFileToOpen;
    std::function<QString(QWidget*, const QString& folder, const QString& name)> saveDialog = chooseFileToSave;
    std::function<bool(QWidget*, const QString& text)> replaceQuestion = askToReplace;
    std::function<bool(QWidget*)> recoveryQuestion = askToRecover;
    std::function<std::optional<std::string>(QWidget*, const std::vector<PrinterChoice>& choices)> printerDialog =
        choosePrinterRoute;
};

}  // namespace morvanta
