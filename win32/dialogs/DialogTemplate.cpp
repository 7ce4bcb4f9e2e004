/*
 * Writes a dialog template as a sequence of WORDs in the order Windows reads them. The constructor
 * writes the header, each add method appends one control and updates the count in the header, and
 * runModal hands the buffer to Windows. Controls must therefore all be added before runModal, and
 * they appear in tab order as added.
 */
#include "win32/dialogs/DialogTemplate.h"

#include "errors/Error.h"

namespace morvanta::win32 {
namespace {

// DS_SETFONT obliges the header to carry a point size and a font name after the caption.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr WORD DialogFontPoints = 8;
constexpr wchar_t DialogFont[] = L"MS Shell Dlg";
// Where the template's control count lies, in WORDs from its start.
constexpr std::size_t ControlCountAt = 4;

}  // namespace

DialogTemplate::DialogTemplate(const std::wstring& caption) : caption_(caption) {
    addDword(DialogStyle);
    addDword(0);  // extended style
    // Two DWORDs, or four WORDs, come before this one, which puts it at ControlCountAt.
    words_.push_back(0);  // control count, set as controls are added
    words_.insert(words_.end(), {0, 0, 0, 0});  // position and size
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the dialog class
    addText(caption);
    words_.push_back(DialogFontPoints);
    addText(DialogFont);
}

INT_PTR DialogTemplate::runModal(HWND owner, DLGPROC procedure, LPARAM parameter) const {
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                                   reinterpret_cast<const DLGTEMPLATE*>(words_.data()), owner,
                                                   procedure, parameter);
    // -1 is how the call reports failure, so a dialog procedure must not end its dialog with that
    // value.
    if (result == -1) {
        throw Error(u"Cannot show the dialog \"" + std::u16string(caption_.begin(), caption_.end()) + u"\"");
    }
    return result;
}

void DialogTemplate::addButton(int id, const std::wstring& text, bool isDefault) {
    const DWORD kind = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    addControl(ControlClass::button, id, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, 0);
}

void DialogTemplate::addStatic(int id, const std::wstring& text, DWORD style) {
    addControl(ControlClass::staticText, id, text, WS_CHILD | WS_VISIBLE | style, 0);
}

void DialogTemplate::addEdit(int id) {
    addControl(ControlClass::edit, id, {}, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0);
}

void DialogTemplate::addListBox(int id) {
    addControl(ControlClass::listBox, id, {},
               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0);
}

void DialogTemplate::addControl(ControlClass controlClass, int id, const std::wstring& text, DWORD style,
                                DWORD extendedStyle) {
    // Each control's entry must start on a DWORD boundary, and the texts before it can have any
    // length.
    alignToDword();
    addDword(style);
    addDword(extendedStyle);
    words_.insert(words_.end(), {0, 0, 0, 0});  // position and size
    words_.push_back(static_cast<WORD>(id));
    words_.push_back(0xFFFF);  // a predefined class by its atom follows
    words_.push_back(static_cast<WORD>(controlClass));
    addText(text);
    words_.push_back(0);  // no creation data
    // Rewritten after each control, so the header is valid however many have been added.
    words_[ControlCountAt] = ++controlCount_;
}

void DialogTemplate::addDword(DWORD value) {
    // The low word goes first, as a DWORD lies in memory on Windows.
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
}

void DialogTemplate::addText(const std::wstring& text) {
    words_.insert(words_.end(), text.begin(), text.end());
    // The terminating zero is also what an empty text consists of.
    words_.push_back(0);
}

void DialogTemplate::alignToDword() {
    // An odd count means a half-filled DWORD: a three-letter caption makes the header 29 WORDs,
    // padded to 30, while a two-letter one makes 28 and needs nothing.
    if (words_.size() % 2 != 0) {
        words_.push_back(0);
    }
}

}  // namespace morvanta::win32
