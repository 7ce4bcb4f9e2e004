/*
 * Puts a question to the user in a modal dialog built from a Question and returns the resulting
 * ID. ask() creates the controls from the answers, start() lays them out, and questionProcedure()
 * ends the dialog with a button's ID, escapeAnswer or closeAnswer. The Question is read through a
 * pointer in DWLP_USER while the dialog is up. Its answers must not be empty, since the first one
 * is taken as the default.
 */
#include "win32/dialogs/QuestionDialog.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/DialogLayout.h"
#include "win32/dialogs/DialogTemplate.h"

#include <algorithm>

namespace morvanta::win32 {
namespace {

constexpr int MarginUnits = 7;

void layOut(HWND dialog, const Question& question) {
    const DialogLayout layout(dialog);
    const int marginX = layout.across(MarginUnits);
    const int marginY = layout.down(MarginUnits);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);

    const int textLeft = marginX + iconWidth + marginX;
    const SIZE text = layout.textSize(question.text, GetSystemMetrics(SM_CXSCREEN) * 3 / 4);
    // The taller of icon and text sets the row height, and the text is centred in it: beside a
    // 32-pixel icon a 16-pixel text moves down by 8. A text taller than the icon starts level with
    // it.
    const int contentHeight = std::max(iconHeight, static_cast<int>(text.cy));
    layout.place(QuestionIconId, marginX, marginY, iconWidth, iconHeight);
    layout.place(QuestionTextId, textLeft, marginY + (contentHeight - text.cy) / 2, text.cx, text.cy);

    std::vector<int> ids;
    std::vector<std::wstring> captions;
    for (const Question::Answer& answer : question.answers) {
        ids.push_back(answer.id);
        captions.push_back(answer.caption);
    }
    const int buttonWidth = layout.buttonWidth(captions);
    const int rowWidth = layout.buttonRowWidth(static_cast<int>(ids.size()), buttonWidth);
    // Wide enough for both rows, as a short text can be narrower than its buttons.
    const int clientWidth = std::max(textLeft + static_cast<int>(text.cx) + marginX, rowWidth + 2 * marginX);
    const int buttonsTop = marginY + contentHeight + marginY;
    layout.placeButtonRow(ids, buttonWidth, (clientWidth - rowWidth) / 2, buttonsTop);
    layout.finish(clientWidth, buttonsTop + layout.buttonHeight() + marginY);
}

void start(HWND dialog, const Question& question) {
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&question));
    // An icon loaded with a null instance is shared by the system, so nothing here destroys it.
    SendDlgItemMessageW(dialog, QuestionIconId, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_QUESTION)), 0);
    layOut(dialog, question);
    const int defaultId = question.answers.front().id;
    SendMessageW(dialog, DM_SETDEFID, static_cast<WPARAM>(defaultId), 0);
    SetFocus(GetDlgItem(dialog, defaultId));
}

bool isAnswer(const Question& question, int id) {
    return std::any_of(question.answers.begin(), question.answers.end(),
                       [id](const Question::Answer& answer) { return answer.id == id; });
}

INT_PTR CALLBACK questionProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        start(dialog, *reinterpret_cast<const Question*>(lParam));
        return FALSE;  // the focus is set
    }
    const auto* question = reinterpret_cast<const Question*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!question) {
        return FALSE;
    }
    // Caught before the default handling turns it into an IDCANCEL command, after which it could
    // not be told from Escape.
    if (message == WM_CLOSE) {
        EndDialog(dialog, question->closeAnswer);
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        // Escape arrives as IDCANCEL whether or not a button has that ID.
        if (isAnswer(*question, id)) {
            EndDialog(dialog, id);
            return TRUE;
        }
        // Reached just when no answer has IDCANCEL as its ID; a button with that ID takes Escape
        // before escapeAnswer is looked at.
        if (id == IDCANCEL) {
            EndDialog(dialog, question->escapeAnswer);
            return TRUE;
        }
    }
    return FALSE;
}

}  // namespace

int ask(HWND owner, const Question& question) {
    DialogTemplate dialog(question.caption);
    dialog.addStatic(QuestionIconId, {}, SS_ICON);
    dialog.addStatic(QuestionTextId, question.text, SS_LEFT | SS_NOPREFIX);
    for (const Question::Answer& answer : question.answers) {
        dialog.addButton(answer.id, answer.caption, answer.id == question.answers.front().id);
    }
    return static_cast<int>(dialog.runModal(owner, questionProcedure, reinterpret_cast<LPARAM>(&question)));
}

}  // namespace morvanta::win32
