#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// The message as the error box shows it: with a period added when its last
// character sorts after ".", so that one ending in "." or "!" gets none.
QString errorBoxText(const QString& message);

// The standard error box: the text, the application title as caption, the
// stop icon and one OK button.
void showErrorBox(QWidget* parent, const QString& text);

}  // namespace morvanta
