#pragma once

#include "documents/CurrentDocument.h"
#include "program/CloseQuestion.h"

#include <filesystem>
#include <optional>

namespace morvanta {

// The dialogs of the document commands.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // Where the dialogs start when there is no current document: the
    // platform's documents folder and home.
    virtual UserFolders userFolders() const = 0;

    // The file dialogs, Open starting in `folder`, Save in its folder with
    // its name proposed. They return the chosen file, or nullopt when the
    // user cancels. The Save dialog never asks before replacing a file.
    virtual std::optional<std::filesystem::path> chooseFileToOpen(const std::filesystem::path& folder) = 0;
    virtual std::optional<std::filesystem::path> chooseFileToSave(const DialogStart& start) = 0;

    // CloseQuestionText, with Yes as the default.
    virtual CloseAnswer askToSaveChanges() = 0;
    // The replace question's text, Yes (the default) or No.
    virtual bool askToReplace(const std::u16string& question) = 0;
    // RecoveryQuestionText, Yes or No.
    virtual bool askToRecover() = 0;
};

}  // namespace morvanta
