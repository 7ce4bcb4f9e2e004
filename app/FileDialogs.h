#pragma once

#include <QString>

class QWidget;

namespace morvanta {

// The file dialogs, each starting at `startName`. They return the chosen
// file's name, or an empty one when the user cancels. Saving never asks
// before replacing a file.
QString chooseFileToOpen(QWidget* parent, const QString& startName);
QString chooseFileToSave(QWidget* parent, const QString& startName);

}  // namespace morvanta
