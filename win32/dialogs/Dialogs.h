#pragma once

#include "printer/PrinterUi.h"   // PageAnswer
#include "printer/PrinterChoices.h"
#include "program/CloseQuestion.h"  // CloseAnswer

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace morvanta::win32 {

// MessageBoxW with the application title as caption: stop icon + OK / no icon + OK.
void showErrorBox(HWND owner, const std::wstring& text);
void showPlainMessage(HWND owner, const std::wstring& text);

// "Nastepna strona/ next page?", caption "Confirm", question icon, "&Yes" (default) and "&No";
// Escape = No; the title-bar close gives PageAnswer::closed. A dialog of our own (a standard Yes/No box
// cannot tell a close from No, and under Wine its Escape returns IDCANCEL).
PageAnswer askNextPage(HWND owner);

// The question whether to print characters the printer lacks, `text` as the core words it: caption "Confirm",
// question icon, "&Yes" (default) and "&No"; Escape and the title-bar close = No (false).
bool askPrintAnyway(HWND owner, const std::wstring& text);

// "Drukarka nie odpowiada/ Printer not responding", caption the application title, question icon, "&Retry"
// (default) and "Cancel"; Escape and the title-bar close = Cancel. True for Retry.
bool askRetryStalled(HWND owner);

// "Zapisac zmiany?/ Save changes?", caption "Confirm", question icon, "&Yes" (default), "&No", "Cancel";
// Escape and the title-bar close = CloseAnswer::cancel.
CloseAnswer askSaveChanges(HWND owner);

// Caption, prompt, the initial text preselected, 255 characters at most, OK and Cancel; OK returns the text,
// Cancel / Escape / close return `initialText`.
std::wstring runInputBox(HWND owner, const std::wstring& caption, const std::wstring& prompt,
                         const std::wstring& initialText);

// `text`, caption "Confirm", question icon, "&Yes" (default) and "&No"; Escape and the title-bar close = No.
bool askYesNo(HWND owner, const std::wstring& text);

// GetOpenFileNameW / GetSaveFileNameW starting in `folder`, Save with `name` proposed, no filter, no default
// extension, read-only box hidden, no overwrite prompt, OFN_NOCHANGEDIR; nullopt on Cancel.
std::optional<std::wstring> chooseFileToOpen(HWND owner, const std::wstring& folder);
std::optional<std::wstring> chooseFileToSave(HWND owner, const std::wstring& folder, const std::wstring& name);

// The printer chooser, caption "Printer": a list of `choices`, the current one selected and marked "(current)",
// then "File...", which asks for the file with the save dialog; OK, Enter or a double click choose, a file
// dialog given up leaves the list open. Returns the "lpt1=" value; nullopt on Cancel, Escape or close.
std::optional<std::string> choosePrinterRoute(HWND owner, const std::vector<PrinterChoice>& choices);

}  // namespace morvanta::win32
