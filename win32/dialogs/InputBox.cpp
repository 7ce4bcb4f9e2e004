/*
 * Asks for one line of text in a modal dialog and hands back either the edited text or the text it
 * began with. runInputBox() describes the controls in a template and passes a pointer to an
 * InputBox on its own stack through runModal(). start() parks that pointer in the dialog's
 * DWLP_USER slot, where inputProcedure() finds it on later messages. OK stores the field's text
 * there before the dialog ends.
 */
#include "win32/dialogs/Dialogs.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/DialogLayout.h"
#include "win32/dialogs/DialogTemplate.h"
#include "win32/dialogs/WideText.h"

#include "ui/ProgramTexts.h"

#include <algorithm>

namespace morvanta::win32 {
namespace {

constexpr int MarginUnits = 8;
constexpr int MinWidthUnits = 180;
constexpr int FieldGapUnits = 4;
constexpr int FieldHeightUnits = 12;
constexpr int ButtonGapUnits = 8;
constexpr WPARAM MaxInputLength = 255;
constexpr wchar_t OkCaption[] = L"OK";

// Refers to the caller's strings instead of copying them, which holds because runInputBox() does
// not return before the dialog has ended.
struct InputBox {
    const std::wstring& prompt;
    const std::wstring& initialText;
    std::wstring enteredText;
};

void layOut(HWND dialog, const std::wstring& prompt) {
    const DialogLayout layout(dialog);
    const int marginX = layout.across(MarginUnits);
    const int marginY = layout.down(MarginUnits);
    const int widest = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
    const int promptWidth = layout.textSize(prompt, widest).cx;
    const int clientWidth = std::max(layout.across(MinWidthUnits), std::min(promptWidth, widest) + 2 * marginX);
    // Measured again at the final width, since wrapping decides the height. On a 1920-pixel screen
    // the prompt is limited to 1440 pixels; a short one still gets the minimum dialog width.
    const SIZE promptSize = layout.textSize(prompt, clientWidth - 2 * marginX);
    layout.place(InputPromptId, marginX, marginY, promptSize.cx, promptSize.cy);

    const int fieldTop = marginY + promptSize.cy + layout.down(FieldGapUnits);
    const int fieldHeight = layout.down(FieldHeightUnits);
    layout.place(InputFieldId, marginX, fieldTop, clientWidth - 2 * marginX, fieldHeight);

    const int buttonWidth = layout.buttonWidth({OkCaption, wideText(CancelCaption)});
    const int rowWidth = layout.buttonRowWidth(2, buttonWidth);
    const int buttonsTop = fieldTop + fieldHeight + layout.down(ButtonGapUnits);
    layout.placeButtonRow({InputOkId, InputCancelId}, buttonWidth, (clientWidth - rowWidth) / 2, buttonsTop);
    layout.finish(clientWidth, buttonsTop + layout.buttonHeight() + marginY);
}

void start(HWND dialog, InputBox& box) {
    // Messages that arrive before this is set find a null pointer and are left to Windows.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&box));
    HWND field = GetDlgItem(dialog, InputFieldId);
    SendMessageW(field, EM_SETLIMITTEXT, MaxInputLength, 0);
    SetWindowTextW(field, box.initialText.c_str());
    layOut(dialog, box.prompt);
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

std::wstring fieldText(HWND field) {
    // One more than the length, for the terminator. The count GetWindowTextW returns leaves it
    // out, so "abc" takes a buffer of 4 and is cut back to 3, and an empty field gives an empty
    // string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(field)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
    return text;
}

INT_PTR CALLBACK inputProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        start(dialog, *reinterpret_cast<InputBox*>(lParam));
        return FALSE;  // the focus is set
    }
    auto* box = reinterpret_cast<InputBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // The edit field sends WM_COMMAND too, for instance when its text changes, but with a nonzero
    // notification code; BN_CLICKED is 0, which is also what Escape carries.
    if (!box || message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) {
        return FALSE;
    }
    // The title-bar close and Escape both arrive as IDCANCEL.
    switch (LOWORD(wParam)) {
    case InputOkId:
        box->enteredText = fieldText(GetDlgItem(dialog, InputFieldId));
        EndDialog(dialog, IDOK);
        return TRUE;
    case InputCancelId:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

std::wstring runInputBox(HWND owner, const std::wstring& caption, const std::wstring& prompt,
                         const std::wstring& initialText) {
    DialogTemplate dialog(caption);
    dialog.addStatic(InputPromptId, prompt, SS_LEFT | SS_NOPREFIX);
    dialog.addEdit(InputFieldId);
    dialog.addButton(InputOkId, OkCaption, true);
    dialog.addButton(InputCancelId, wideText(CancelCaption), false);
    InputBox box{prompt, initialText, {}};
    return dialog.runModal(owner, inputProcedure, reinterpret_cast<LPARAM>(&box)) == IDOK ? box.enteredText
                                                                                          : initialText;
}

}  // namespace morvanta::win32
