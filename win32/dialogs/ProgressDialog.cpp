/*
 * Keeps a modal window up while a print job is worked on, and lets the job be served from inside
 * the window's own message loop. WakeMessage drives it: posted at the start and by wakeProgress(),
 * it makes progressProcedure() call events.serve() on the dialog's thread. Cancelling just tells
 * the job through events.cancel(); the window stays until closeProgress() ends it. `shown` belongs
 * to the caller and is set and cleared here.
 */
#include "win32/dialogs/ProgressDialog.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/DialogLayout.h"
#include "win32/dialogs/DialogTemplate.h"
#include "win32/dialogs/WideText.h"

#include "ui/ProgramTexts.h"

#include <algorithm>

namespace morvanta::win32 {
namespace {

// In the range from WM_APP up, which Windows leaves to applications, so it cannot be mistaken for
// a system message.
constexpr UINT WakeMessage = WM_APP + 1;
constexpr int MarginUnits = 8;
constexpr int LineGapUnits = 4;
constexpr int ButtonGapUnits = 8;
// Wide enough for the longest progress line, so the window keeps its size.
constexpr wchar_t WidestLine[] = L"Strona 99999, wiersz 99999/ Page 99999, line 99999";

struct Progress {
    JobEvents& events;
    HWND& shown;
};

void layOut(HWND dialog) {
    const DialogLayout layout(dialog);
    const int marginX = layout.across(MarginUnits);
    const int marginY = layout.down(MarginUnits);
    const SIZE text = layout.textSize(wideText(PrintingText), GetSystemMetrics(SM_CXSCREEN));
    const SIZE line = layout.textSize(WidestLine, GetSystemMetrics(SM_CXSCREEN));
    const int clientWidth = std::max(text.cx, line.cx) + 2 * marginX;
    layout.place(ProgressTextId, marginX, marginY, text.cx, text.cy);
    const int lineTop = marginY + text.cy + layout.down(LineGapUnits);
    // Sized for WidestLine, not for the empty text it starts with, because showProgressLine()
    // changes the text without laying out again.
    layout.place(ProgressLineId, marginX, lineTop, line.cx, line.cy);

    const int buttonWidth = layout.buttonWidth({wideText(CancelCaption)});
    const int buttonsTop = lineTop + line.cy + layout.down(ButtonGapUnits);
    layout.placeButtonRow({ProgressCancelId}, buttonWidth, (clientWidth - layout.buttonRowWidth(1, buttonWidth)) / 2,
                          buttonsTop);
    layout.finish(clientWidth, buttonsTop + layout.buttonHeight() + marginY);
}

void cancel(HWND dialog, Progress& progress) {
    // Greyed so that a second click cannot repeat the request. The title-bar close still gets here
    // afterwards, so events.cancel() may be called more than once.
    EnableWindow(GetDlgItem(dialog, ProgressCancelId), FALSE);
    progress.events.cancel();
}

INT_PTR CALLBACK progressProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto& progress = *reinterpret_cast<Progress*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        // Set before the first WakeMessage is posted, so the caller has the window handle when
        // events.serve() first runs.
        progress.shown = dialog;
        layOut(dialog);
        // The command starts once the dialog's own loop runs.
        PostMessageW(dialog, WakeMessage, 0, 0);
        return TRUE;
    }
    auto* progress = reinterpret_cast<Progress*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!progress) {
        return FALSE;
    }
    switch (message) {
    case WakeMessage: progress->events.serve(); return TRUE;
    case WM_CLOSE: cancel(dialog, *progress); return TRUE;
    case WM_COMMAND:
        // Escape arrives as IDCANCEL, the button's own ID.
        if (LOWORD(wParam) == ProgressCancelId) {
            cancel(dialog, *progress);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

void runProgressDialog(HWND owner, JobEvents& events, HWND& shown) {
    DialogTemplate dialog(wideText(PrintingText));
    dialog.addStatic(ProgressTextId, wideText(PrintingText), SS_LEFT | SS_NOPREFIX);
    dialog.addStatic(ProgressLineId, {}, SS_LEFT | SS_NOPREFIX);
    dialog.addButton(ProgressCancelId, wideText(CancelCaption), true);
    Progress progress{events, shown};
    dialog.runModal(owner, progressProcedure, reinterpret_cast<LPARAM>(&progress));
    shown = nullptr;
}

void wakeProgress(HWND dialog) { PostMessageW(dialog, WakeMessage, 0, 0); }

// The text goes as a sent message, so a caller on another thread waits until the dialog's thread
// has taken it, unlike wakeProgress(), which posts and returns at once.
void showProgressLine(HWND dialog, const std::wstring& text) { SetDlgItemTextW(dialog, ProgressLineId, text.c_str()); }

void closeProgress(HWND dialog) { EndDialog(dialog, IDOK); }

}  // namespace morvanta::win32
