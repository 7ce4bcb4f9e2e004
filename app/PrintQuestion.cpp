#include "app/PrintQuestion.h"

#include "ui/ProgramTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace morvanta {

bool askToPrintAnyway(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(QuestionCaption), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("PrintQuestion"));
    QPushButton* yes = box.addButton(QString::fromLatin1(YesCaption), QMessageBox::YesRole);
    // QMessageBox takes a close by the title bar for its Escape button.
    QPushButton* no = box.addButton(QString::fromLatin1(NoCaption), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace morvanta
