#include "win32/dialogs/Dialogs.h"

#include "errors/Error.h"

#include <commdlg.h>

#include <string>
#include <vector>

namespace morvanta::win32 {
namespace {

// Room for the longest path Windows takes, so that no name is cut short.
constexpr DWORD NameCapacity = 32768;

// Without OFN_NOCHANGEDIR the dialogs move the program's current directory
// to wherever the user looked, even on Cancel, and morvanta.ini and every
// relative name would then be sought there.
constexpr DWORD CommonFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

using FileDialog = BOOL(WINAPI*)(LPOPENFILENAMEW);

std::optional<std::wstring> chooseFile(FileDialog run, HWND owner, const std::wstring& folder,
                                       const std::wstring& startName, DWORD flags) {
    std::vector<wchar_t> name(NameCapacity, L'\0');
    if (startName.size() < NameCapacity) {
        startName.copy(name.data(), startName.size());
    }
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = NameCapacity;
    dialog.Flags = CommonFlags | flags;
    if (run(&dialog)) {
        return std::wstring(name.data());
    }
    if (const DWORD failure = CommDlgExtendedError()) {
        const std::string code = std::to_string(failure);
        throw Error(u"Cannot show the file dialog (error " + std::u16string(code.begin(), code.end()) + u")");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::wstring> chooseFileToOpen(HWND owner, const std::wstring& folder) {
    return chooseFile(GetOpenFileNameW, owner, folder, std::wstring(), OFN_FILEMUSTEXIST);
}

std::optional<std::wstring> chooseFileToSave(HWND owner, const std::wstring& folder, const std::wstring& name) {
    return chooseFile(GetSaveFileNameW, owner, folder, name, 0);
}

}  // namespace morvanta::win32
