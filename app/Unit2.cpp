#include "app/Unit2.h"

#include "app/FormFont.h"
#include "ui/ProgramTexts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace morvanta {
namespace {

// Placed at its corner and as large as its text, in the window's font or
// in one of `pixelSize`.
QLabel* label(const char* name, const QString& text, QWidget* parent, int left, int top, int pixelSize = 11) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(formFont(pixelSize));
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromLatin1(AboutCaption));
    setFont(formFont());
    setGeometry(134, 172, 435, 133);
    // The main window alone ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = label("Label1", QString::fromUtf8(ApplicationTitle), this, 0, 40, 32);
    Label2 = label("Label2", QString::fromLatin1(AboutStatement), this, 8, 8);
    Label3 = label("Label3", QString::fromLatin1(AboutStatementPolish), this, 8, 24);
    Edit1 = new QLineEdit(QString::fromLatin1(AboutContact), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(248, 48, 177, 21);
    Edit1->setEnabled(false);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 72, 425, 33);
    Label5 = label("Label5", QString::fromLatin1(AboutNotice), Panel1, 8, 8);
}

void TForm2::showForward() {
    show();
    raise();
    activateWindow();
}

}  // namespace morvanta
