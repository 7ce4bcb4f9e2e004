/*
 * Shows one text in a modal box on the stack and returns once the user has dismissed it.
 */
#include "app/PlainMessageBox.h"

#include "ui/ProgramTexts.h"

#include <QMessageBox>

namespace morvanta {

void showPlainMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace morvanta
