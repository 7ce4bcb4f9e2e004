#pragma once

#include "printer/PrinterUi.h"

class QWidget;

namespace morvanta {

// "Nastepna strona/ next page?" with Yes as the default and Escape for No.
// Closing the box by its title bar gives neither answer.
PageAnswer askNextPage(QWidget* parent);

}  // namespace morvanta
