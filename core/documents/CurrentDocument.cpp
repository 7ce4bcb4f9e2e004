/*
 * Settles where the file dialogs start and which file Save may write. Both dialogs take their
 * folder from startFolder, and chooseSaveName repeats dialog and question until the user cancels
 * or a name may be written. The file system checks report through an error_code, so a path that
 * cannot be looked up throws nothing here.
 */
#include "documents/CurrentDocument.h"

#include "documents/DocumentError.h"

#include <system_error>

namespace morvanta {
namespace fs = std::filesystem;
namespace {

bool isFolder(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error);
}

fs::path startFolder(const CurrentDocument& current, const UserFolders& folders) {
    // A bare name such as "list.txt" has an empty parent path, so it falls through to the
    // documents folder.
    if (current.name && isFolder(current.name->parent_path())) {
        return current.name->parent_path();
    }
    return isFolder(folders.documents) ? folders.documents : folders.home;
}

}  // namespace

DialogStart openDialogStart(const CurrentDocument& current, const UserFolders& folders) {
    return {startFolder(current, folders), {}};
}

DialogStart saveDialogStart(const CurrentDocument& current, const UserFolders& folders) {
    return {startFolder(current, folders), current.name ? current.name->filename() : fs::path()};
}

bool asksBeforeReplacing(const fs::path& chosen, const CurrentDocument& current) {
    std::error_code error;
    // A link that leads nowhere is still a name the user would lose.
    if (!fs::exists(fs::symlink_status(chosen, error))) {
        return false;
    }
    // Compares the files, not the spelling, so another path to the current document brings no
    // question. A failed comparison gives false, and the user is asked.
    return !current.name || !fs::equivalent(chosen, *current.name, error);
}

std::u16string replaceQuestionText(const fs::path& chosen) {
    const std::u16string name = shownName(chosen.filename());
    return u"Zastapic plik " + name + u"?/ Replace " + name + u"?";
}

std::optional<fs::path> chooseSaveName(const CurrentDocument& current, const UserFolders& folders,
                                       const SaveDialog& dialog, const std::function<bool(const fs::path&)>& replace) {
    DialogStart start = saveDialogStart(current, folders);
    for (;;) {
        std::optional<fs::path> chosen = dialog(start);
        // The order matters: a cancelled dialog must return before `chosen` is dereferenced.
        if (!chosen || !asksBeforeReplacing(*chosen, current) || replace(*chosen)) {
            return chosen;
        }
        start = {chosen->parent_path(), chosen->filename()};
    }
}

}  // namespace morvanta
