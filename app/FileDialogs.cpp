#include "app/FileDialogs.h"

#include <QFileDialog>

namespace morvanta {
namespace {

QString chooseFile(QFileDialog& dialog, const QString& startName) {
    if (!startName.isEmpty()) {
        dialog.selectFile(startName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString chooseFileToOpen(QWidget* parent, const QString& startName) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chooseFile(dialog, startName);
}

QString chooseFileToSave(QWidget* parent, const QString& startName) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return chooseFile(dialog, startName);
}

}  // namespace morvanta
