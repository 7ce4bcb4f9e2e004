/*
 * Asks in a modal message box whether to save changes and turns the button clicked into a
 * CloseAnswer.
 */
#include "app/CloseQuestion.h"

#include "ui/ProgramTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace morvanta {

CloseAnswer askToSaveChanges(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(QuestionCaption),
                    QString::fromLatin1(CloseQuestionText), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("CloseQuestion"));
    QPushButton* yes = box.addButton(QString::fromLatin1(YesCaption), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QString::fromLatin1(NoCaption), QMessageBox::NoRole);
    // QMessageBox takes a close by the title bar for its Escape button.
    QPushButton* cancel = box.addButton(QString::fromLatin1(CancelCaption), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) {
        return CloseAnswer::yes;
    }
    // Cancel is what remains when neither yes nor no was clicked, so Escape, the title bar and a
    // box that ends with no button clicked all come out as cancel, never as no.
    return box.clickedButton() == no ? CloseAnswer::no : CloseAnswer::cancel;
}

}  // namespace morvanta
