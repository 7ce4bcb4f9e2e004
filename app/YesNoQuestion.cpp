/*
 * Asks yes/no questions in a modal box, with one shared function that builds the box and thin
 * wrappers that supply the text or the object name. The name tells the otherwise alike boxes
 * apart.
 */
#include "app/YesNoQuestion.h"

#include "documents/RecoveryFile.h"
#include "ui/ProgramTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace morvanta {

bool askYesNo(QWidget* parent, const QString& text, const QString& objectName) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(QuestionCaption), text, QMessageBox::NoButton,
                    parent);
    box.setObjectName(objectName);
    QPushButton* yes = box.addButton(QString::fromLatin1(YesCaption), QMessageBox::YesRole);
    // QMessageBox takes a close by the title bar for its Escape button.
    QPushButton* no = box.addButton(QString::fromLatin1(NoCaption), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Escape and a title bar close both end as No, so true means that Yes was really chosen, by
    // click or as the default.
    return box.clickedButton() == yes;
}

bool askToReplace(QWidget* parent, const QString& text) {
    return askYesNo(parent, text, QStringLiteral("ReplaceQuestion"));
}

bool askToRecover(QWidget* parent) {
    return askYesNo(parent, QString::fromLatin1(RecoveryQuestionText), QStringLiteral("RecoveryQuestion"));
}

}  // namespace morvanta
