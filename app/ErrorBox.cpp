/*
 * Shows an error text in a modal message box and returns once the user has closed it.
 */
#include "app/ErrorBox.h"

#include "ui/ProgramTexts.h"

#include <QMessageBox>

namespace morvanta {

void showErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ApplicationTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

}  // namespace morvanta
