#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// The standard error box: the text, the application title as caption, the
// stop icon and one OK button.
void showErrorBox(QWidget* parent, const QString& text);

}  // namespace morvanta
