/*
 * Asks in a modal box whether to go on with a printer that has stalled, and reduces the outcome to
 * one bool.
 */
#include "app/StallQuestion.h"

#include "ui/ProgramTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace morvanta {

bool askRetryStalled(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ApplicationTitle), QString::fromLatin1(StalledText),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("StallQuestion"));
    QPushButton* retry = box.addButton(QString::fromLatin1(RetryCaption), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QString::fromLatin1(CancelCaption), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(cancel);
    box.exec();
    // Compared with Retry alone, so every way out through the Cancel button, Escape included,
    // gives false.
    return box.clickedButton() == retry;
}

}  // namespace morvanta
