#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// The question whether to print characters the printer lacks, `text` as the
// core words it: Yes as the default; No, Escape and closing the box by its
// title bar answer false.
bool askToPrintAnyway(QWidget* parent, const QString& text);

}  // namespace morvanta
