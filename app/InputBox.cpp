/*
 * Builds a small modal dialog around one text field and returns what the user entered.
 */
#include "app/InputBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace morvanta {

QString runInputBox(QWidget* parent, const QString& caption, const QString& prompt, const QString& initialText) {
    QDialog box(parent);
    box.setObjectName(QStringLiteral("InputBox"));
    box.setWindowTitle(caption);
    auto* field = new QLineEdit(initialText);
    // Cuts a longer initial text in the field to 255 characters, while Cancel still returns it
    // whole. Selecting comes afterwards, as a cut drops the selection.
    field->setMaxLength(255);
    field->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    // The layout makes the label, field and buttons children of the box, which deletes them when
    // it goes out of scope.
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(prompt));
    layout->addWidget(field);
    layout->addWidget(buttons);
    return box.exec() == QDialog::Accepted ? field->text() : initialText;
}

}  // namespace morvanta
