#pragma once

#include "printer/PrinterUi.h"
#include "settings/LayoutSettings.h"

#include <string>

namespace morvanta {

// The bytes the print command would send now were every page question
// answered yes and a text with lacking characters printed anyway: the print
// itself, run into a port that keeps them. No question is asked and nothing
// reaches a printer.
std::string printStream(const PrinterUi& window, const LayoutSettings& layout, bool condensed);

}  // namespace morvanta
