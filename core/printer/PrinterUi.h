#pragma once

#include <string>
#include <vector>

namespace morvanta {

enum class PageAnswer { yes, no, closed };

// What the printer commands need of the main window. The desktop program
// implements it with its editor and dialogs; tests implement it with fakes.
class PrinterUi {
public:
    virtual ~PrinterUi() = default;

    // The editor's lines as it shows them, less a last empty one, each as
    // Windows-1250 bytes without a line break. All of them at once, the
    // caller's to keep: a print takes every line, and a window that makes
    // them afresh hands them over without a copy.
    virtual std::vector<std::string> displayLines() const = 0;

    // "Nastepna strona/ next page?"
    virtual PageAnswer askNextPage() = 0;

    // Whether to print a text that holds characters the printer lacks:
    // `question` is Windows-1250, each byte shown as the editor shows it.
    // Yes is the default; No, Escape and closing the box answer false.
    virtual bool askPrintAnyway(const std::string& question) = 0;

    // The input box: OK returns the field's text, a cancelled box returns
    // `initialText`. All texts are Windows-1250.
    virtual std::string inputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& initialText) = 0;
};

}  // namespace morvanta
