/*
 * Runs the dialogs that pick a file to open or to save. Both functions set up a QFileDialog of
 * their own and leave the rest to chooseFile(), which reduces the outcome to one name.
 */
#include "app/FileDialogs.h"

#include <QFileDialog>

namespace morvanta {
namespace {

QString chooseFile(QFileDialog& dialog, const QString& folder, const QString& name) {
    // An empty folder or name is not passed on, so the dialog keeps its own start.
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    if (!name.isEmpty()) {
        dialog.selectFile(name);
    }
    // exec() comes first in the test, since the selection counts only once the dialog was
    // accepted.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString chooseFileToOpen(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chooseFile(dialog, folder, QString());
}

QString chooseFileToSave(QWidget* parent, const QString& folder, const QString& name) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return chooseFile(dialog, folder, name);
}

}  // namespace morvanta
