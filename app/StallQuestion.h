#pragma once

class QWidget;

namespace morvanta {

// "Drukarka nie odpowiada/ Printer not responding" with Retry as the
// default and Cancel; true for Retry. Escape and the close box cancel.
bool askRetryStalled(QWidget* parent);

}  // namespace morvanta
