#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// The plain message box: the text, the application title as caption, no
// icon and one OK button.
void showPlainMessage(QWidget* parent, const QString& text);

}  // namespace morvanta
