#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// The file dialogs, each starting in `folder`, Save with `name` proposed.
// They return the chosen file's name, or an empty one when the user
// cancels. The Save dialog never asks before replacing a file: the window
// asks, and only where the file is not the current document.
QString chooseFileToOpen(QWidget* parent, const QString& folder);
QString chooseFileToSave(QWidget* parent, const QString& folder, const QString& name);

}  // namespace morvanta
