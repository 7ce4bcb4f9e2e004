#pragma once

#include "printer/PrinterPort.h"
#include "printer/PrinterUi.h"
#include "settings/LayoutSettings.h"

#include <string>
#include <vector>

namespace morvanta {

// Prints the editor's display lines with the Polish letters overstruck,
// sending a form feed and asking whether to go on after every page. A text
// holding characters the printer lacks is asked about first.
void printDocument(PrinterPort& port, PrinterUi& ui, const LayoutSettings& layout, bool condensed);
// The same with the display lines taken already, so that a command that
// took them before it started reads them where they are.
void printDocument(PrinterPort& port, PrinterUi& ui, const std::vector<std::string>& lines,
                   const LayoutSettings& layout, bool condensed);

}  // namespace morvanta
