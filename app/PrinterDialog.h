#pragma once

#include "printer/PrinterChoices.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace morvanta {

// The printer chooser: the choices, the one in use selected and marked,
// then "File...", which asks for a file to print into. Returns the chosen
// "lpt1=" value, or nullopt on Cancel.
std::optional<std::string> choosePrinterRoute(QWidget* parent, const std::vector<PrinterChoice>& choices);

}  // namespace morvanta
