#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// A question with Yes, the default as in the program's other questions,
// and No; Escape and closing the box are No.
bool askYesNo(QWidget* parent, const QString& text, const QString& objectName);

// "Zastapic plik NAME?/ Replace NAME?" before Save writes over a file that
// is not the current document.
bool askToReplace(QWidget* parent, const QString& text);

// Whether to take back the text kept when the last session ended.
bool askToRecover(QWidget* parent);

}  // namespace morvanta
