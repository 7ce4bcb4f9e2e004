#pragma once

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

// The printer chooser: its caption, its last entry, which asks for a file
// to print into, and the mark after the entry in use.
inline constexpr char PrinterCaption[] = "Printer";
inline constexpr char PrinterFileEntry[] = "File...";
inline constexpr char CurrentPrinterMark[] = "  (current)";

inline constexpr char AboutCaption[] = "About...";
inline constexpr char AboutStatement[] =
    "Text mode printing for dot matrix printers. Able to print all chars of polish alphabet.";
inline constexpr char AboutStatementPolish[] =
    "Druk w trybie tekstowym na drukarkach iglowych. Drukuje wszystkie polskie litery.";
// Set once for the whole project, in its CMakeLists.txt.
inline constexpr char AboutContact[] = MORVANTA_CONTACT;
inline constexpr char AboutNotice[] = "Program darmowy, bez gwarancji / Freeware, no warranty";

}  // namespace morvanta
