#pragma once

#include "program/CloseQuestion.h"

#include <filesystem>
#include <optional>

namespace morvanta {

// The dialogs of the document commands.
class DocumentDialogs {
public:
    virtual ~DocumentDialogs() = default;

    // The file dialogs, each starting at `startName` (empty the first
    // time). They return the chosen file, or nullopt when the user cancels.
    // Saving never asks before replacing a file.
    virtual std::optional<std::filesystem::path> chooseFileToOpen(const std::filesystem::path& startName) = 0;
    virtual std::optional<std::filesystem::path> chooseFileToSave(const std::filesystem::path& startName) = 0;

    // CloseQuestionText, with Yes as the default.
    virtual CloseAnswer askToSaveChanges() = 0;
};

}  // namespace morvanta
