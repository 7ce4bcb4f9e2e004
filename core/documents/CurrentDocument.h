#pragma once

#include "documents/DocumentFormat.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morvanta {

// The file the editor's text was last opened from or saved to, and the
// kind of text it holds: Save proposes it and writes it in that form, and
// both file dialogs start in its folder.
struct CurrentDocument {
    std::optional<std::filesystem::path> name;
    DocumentFormat format;
};

// The folders a file dialog may start in when there is no current
// document, found by each platform in its own way.
struct UserFolders {
    std::filesystem::path documents;
    std::filesystem::path home;
};

// Where a file dialog starts: a folder, and for Save the name it proposes
// (empty for none).
struct DialogStart {
    std::filesystem::path folder;
    std::filesystem::path name;
};

// The current document's folder, else the documents folder, else home,
// whichever is there first; never the program's own folder, where the
// settings live, unless the user goes there. Save proposes the current
// document's name.
DialogStart openDialogStart(const CurrentDocument& current, const UserFolders& folders);
DialogStart saveDialogStart(const CurrentDocument& current, const UserFolders& folders);

// Whether Save must ask before it writes `chosen`: a file is there and it
// is not the current document.
bool asksBeforeReplacing(const std::filesystem::path& chosen, const CurrentDocument& current);

// "Zastapic plik NAME?/ Replace NAME?", with the file's name.
std::u16string replaceQuestionText(const std::filesystem::path& chosen);

// The file Save is to write: the user's choice in the Save dialog, where a
// file that is there and not the current document is written only once
// `replace` agrees; No shows the dialog again at that name. Nothing when
// the user cancels the dialog.
using SaveDialog = std::function<std::optional<std::filesystem::path>(const DialogStart&)>;
std::optional<std::filesystem::path> chooseSaveName(const CurrentDocument& current, const UserFolders& folders,
                                                    const SaveDialog& dialog,
                                                    const std::function<bool(const std::filesystem::path&)>& replace);

}  // namespace morvanta
