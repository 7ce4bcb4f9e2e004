#pragma once

#include "printer/LackingCharacters.h"
#include "printer/PrinterUi.h"
#include "settings/LayoutSettings.h"

#include <string>
#include <vector>

namespace morvanta {

// What the print command would do now, were every page question answered
// yes and a text with lacking characters printed anyway.
struct PrintPreview {
    // The bytes it would send.
    std::string stream;
    // Whether the printer was last set to condensed pitch.
    bool condensed = false;
    // Where the characters the printer lacks would land.
    std::vector<LackingPlace> lacking;
};

// The print itself, run into a port that keeps its bytes: no question is
// asked and nothing reaches a printer.
PrintPreview previewPrint(const PrinterUi& window, const LayoutSettings& layout, bool condensed);
// The same of display lines taken from the editor earlier.
PrintPreview previewPrint(const std::vector<std::string>& lines, const LayoutSettings& layout, bool condensed);

}  // namespace morvanta
