/*
 * Lets the user pick a printer route from a modal list whose last entry opens the save dialog for
 * a file instead. choosePrinterRoute() keeps the PrinterDialog state on its stack, and start()
 * stores its address in DWLP_USER and fills the list in the order of `choices`. choose() turns the
 * selected row back into a route by that same order. The outcome travels back through `route` and
 * `failure`, read after runModal() has returned.
 */
#include "win32/dialogs/Dialogs.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/dialogs/DialogLayout.h"
#include "win32/dialogs/DialogTemplate.h"
#include "win32/dialogs/WideText.h"

#include "printer/routes/RouteName.h"
#include "ui/ProgramTexts.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace morvanta::win32 {
namespace {

constexpr int MarginUnits = 8;
constexpr int ListWidthUnits = 220;
constexpr int ListHeightUnits = 100;
constexpr int ButtonGapUnits = 8;
constexpr wchar_t OkCaption[] = L"OK";

struct PrinterDialog {
    const std::vector<PrinterChoice>& choices;
    std::optional<std::string> route;
    // A failure in the file dialog, carried out of the dialog procedure,
    // which must not throw through Windows.
    std::exception_ptr failure;
};

// The list has a fixed size in dialog units, whatever the length of its entries, and sets the
// client width; the button row is lined up with the list's right edge.
void layOut(HWND dialog) {
    const DialogLayout layout(dialog);
    const int marginX = layout.across(MarginUnits);
    const int marginY = layout.down(MarginUnits);
    const int listWidth = layout.across(ListWidthUnits);
    const int listHeight = layout.down(ListHeightUnits);
    layout.place(PrinterListId, marginX, marginY, listWidth, listHeight);
    const int clientWidth = listWidth + 2 * marginX;
    const int buttonWidth = layout.buttonWidth({OkCaption, wideText(CancelCaption)});
    const int rowWidth = layout.buttonRowWidth(2, buttonWidth);
    const int buttonsTop = marginY + listHeight + layout.down(ButtonGapUnits);
    layout.placeButtonRow({PrinterOkId, PrinterCancelId}, buttonWidth, clientWidth - marginX - rowWidth, buttonsTop);
    layout.finish(clientWidth, buttonsTop + layout.buttonHeight() + marginY);
}

void start(HWND dialog, PrinterDialog& chooser) {
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&chooser));
    HWND list = GetDlgItem(dialog, PrinterListId);
    for (const PrinterChoice& choice : chooser.choices) {
        const std::wstring text = wideText(choice.shown) + (choice.current ? wideText(CurrentPrinterMark) : L"");
        const LRESULT index = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        if (choice.current) {
            // Uses the index the list box returned for this entry. With more than one current
            // choice the last one stays selected; with none, nothing is selected here.
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        }
    }
    // Must be added last: choose() takes the row after the last choice for this entry.
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideText(PrinterFileEntry).c_str()));
    layOut(dialog);
    SetFocus(list);
}

// The save dialog starts at the file printed into now, if it is one.
std::filesystem::path startName(const std::vector<PrinterChoice>& choices) {
    for (const PrinterChoice& choice : choices) {
        // A current choice that is not a path is passed over; the result is then an empty path,
        // and the save dialog gets neither a folder nor a name.
        if (choice.current && parseRouteName(choice.route).kind == RouteKind::path) {
            return std::filesystem::path(wideText(choice.route));
        }
    }
    return {};
}

// Whether the choice is made; "File..." given up leaves the list open.
bool choose(HWND dialog, PrinterDialog& chooser) {
    const LRESULT selected = SendMessageW(GetDlgItem(dialog, PrinterListId), LB_GETCURSEL, 0, 0);
    // No row is selected, so there is nothing to choose and the dialog stays open.
    if (selected == LB_ERR) {
        return false;
    }
    const auto index = static_cast<std::size_t>(selected);
    // Rows below choices.size() are the choices themselves: with 3 choices, rows 0 to 2 give their
    // routes and row 3 goes on to the file dialog.
    if (index < chooser.choices.size()) {
        chooser.route = chooser.choices[index].route;
        return true;
    }
    const std::filesystem::path start = startName(chooser.choices);
    std::optional<std::wstring> file =
        chooseFileToSave(dialog, start.parent_path().wstring(), start.filename().wstring());
    if (file) {
        chooser.route = routeForFile(std::filesystem::path(*file));
    }
    return file.has_value();
}

INT_PTR CALLBACK printerProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        start(dialog, *reinterpret_cast<PrinterDialog*>(lParam));
        return FALSE;  // the focus is set
    }
    auto* chooser = reinterpret_cast<PrinterDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!chooser || message != WM_COMMAND) {
        return FALSE;
    }
    const bool chosen = (LOWORD(wParam) == PrinterOkId && HIWORD(wParam) == BN_CLICKED) ||
                        (LOWORD(wParam) == PrinterListId && HIWORD(wParam) == LBN_DBLCLK);
    if (chosen) {
        try {
            if (choose(dialog, *chooser)) {
                EndDialog(dialog, IDOK);
            }
        } catch (...) {
            chooser->failure = std::current_exception();
            // Ends the dialog so that runModal() returns and choosePrinterRoute() can rethrow; the
            // result code does not matter then.
            EndDialog(dialog, IDCANCEL);
        }
        return TRUE;
    }
    // The title-bar close and Escape both arrive as IDCANCEL.
    if (LOWORD(wParam) == PrinterCancelId && HIWORD(wParam) == BN_CLICKED) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

std::optional<std::string> choosePrinterRoute(HWND owner, const std::vector<PrinterChoice>& choices) {
    DialogTemplate dialog(wideText(PrinterCaption));
    dialog.addListBox(PrinterListId);
    dialog.addButton(PrinterOkId, OkCaption, true);
    dialog.addButton(PrinterCancelId, wideText(CancelCaption), false);
    PrinterDialog chooser{choices, std::nullopt, nullptr};
    const bool chosen = dialog.runModal(owner, printerProcedure, reinterpret_cast<LPARAM>(&chooser)) == IDOK;
    // Checked before the result, because a failure ends the dialog with IDCANCEL and would
    // otherwise look like the user giving up.
    if (chooser.failure) {
        std::rethrow_exception(chooser.failure);
    }
    return chosen ? chooser.route : std::nullopt;
}

}  // namespace morvanta::win32
