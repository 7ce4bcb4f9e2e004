#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace morvanta::win32 {

// A dialog template built in memory, so that the program needs no resource
// file for its dialogs. Every control starts at 0,0 with no size: the
// dialog lays itself out when it starts, measured with its own font.
class DialogTemplate {
public:
    // A modal dialog with a caption, a close box and the dialog font.
    explicit DialogTemplate(const std::wstring& caption);

    void addButton(int id, const std::wstring& text, bool isDefault);
    void addStatic(int id, const std::wstring& text, DWORD style);
    void addEdit(int id);
    void addListBox(int id);

    // Runs the dialog until `procedure` ends it, and gives its result;
    // `parameter` reaches the procedure with WM_INITDIALOG.
    INT_PTR runModal(HWND owner, DLGPROC procedure, LPARAM parameter) const;

private:
    // Controls of the dialog's predefined classes, named by their atoms.
    enum class ControlClass : WORD { button = 0x0080, edit = 0x0081, staticText = 0x0082, listBox = 0x0083 };

    void addControl(ControlClass controlClass, int id, const std::wstring& text, DWORD style, DWORD extendedStyle);
    void addDword(DWORD value);
    void addText(const std::wstring& text);
    void alignToDword();

    // DWORD-aligned, as the template's items must be: the vector's storage
    // is aligned for any scalar type.
    std::vector<WORD> words_;
    std::wstring caption_;
    WORD controlCount_ = 0;
};

}  // namespace morvanta::win32
