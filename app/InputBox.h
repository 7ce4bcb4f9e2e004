#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// Asks for one line of at most 255 characters, starting with `initialText`
// selected. OK returns the text; Cancel, Escape or closing the box returns
// `initialText`.
QString runInputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& initialText);

}  // namespace morvanta
