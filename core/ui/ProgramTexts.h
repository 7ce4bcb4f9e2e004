#pragma once

#include <string>

namespace morvanta {

// The program's own texts, the same in every front end. They are plain
// ASCII, so they read the same in Windows-1250 and in Unicode.

// The task bar's name for the program, and the caption of its message boxes.
inline constexpr char ApplicationTitle[] = "Morvanta_PL (A)";

inline constexpr char QuestionCaption[] = "Confirm";
inline constexpr char PageQuestionText[] = "Nastepna strona/ next page?";
inline constexpr char YesCaption[] = "&Yes";
inline constexpr char NoCaption[] = "&No";
inline constexpr char CancelCaption[] = "Cancel";
inline constexpr char RetryCaption[] = "&Retry";

// The window a printer command shows while it sends bytes, and the question
// when the printer stops taking them.
inline constexpr char PrintingText[] = "Drukowanie... / Printing...";
inline constexpr char StalledText[] = "Drukarka nie odpowiada/ Printer not responding";

// The printer chooser: its caption, its last entry, which asks for a file
// to print into, and the mark after the entry in use.
inline constexpr char PrinterCaption[] = "Printer";
inline constexpr char PrinterFileEntry[] = "File...";
inline constexpr char CurrentPrinterMark[] = "  (current)";

// The print preview.
inline constexpr char PreviewEntry[] = "Preview";
inline constexpr char PreviewCaption[] = "Podglad wydruku/ Print preview";
inline constexpr char PreviousPageCaption[] = "< Poprzednia/ Previous";
inline constexpr char NextPageCaption[] = "Nastepna/ Next >";
inline constexpr char FitWidthCaption[] = "Szerokosc/ Fit width";
inline constexpr char FitPageCaption[] = "Strona/ Fit page";
inline constexpr char ActualSizeCaption[] = "100 %";
inline constexpr char PreviewPrintCaption[] = "Drukuj/ Print";
inline constexpr char PreviewCloseCaption[] = "Zamknij/ Close";
inline constexpr char PreviewNoPages[] = "Brak stron/ No pages";
inline constexpr char PreviewNoReports[] = "Papier jak tekst/ The paper reads as the text";

// "Strona 3 z 12/ Page 3 of 12"; while the pages are still being counted
// the count reads "?".
inline std::string previewPageText(int page, int count) {
    const std::string of = count > 0 ? std::to_string(count) : std::string("?");
    return "Strona " + std::to_string(page) + " z " + of + "/ Page " + std::to_string(page) + " of " + of;
}

inline constexpr char AboutCaption[] = "About...";
inline constexpr char AboutStatement[] =
    "Text mode printing for dot matrix printers. Able to print all chars of polish alphabet.";
inline constexpr char AboutStatementPolish[] =
    "Druk w trybie tekstowym na drukarkach iglowych. Drukuje wszystkie polskie litery.";
// Set once for the whole project, in its CMakeLists.txt.
inline constexpr char AboutContact[] = MORVANTA_CONTACT;
inline constexpr char AboutNotice[] = "Program darmowy, bez gwarancji / Freeware, no warranty";

}  // namespace morvanta
