#include "app/Unit2.h"

#include "app/FormFont.h"
#include "ui/ProgramTexts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace morvanta {
namespace {

// The designed sizes are those of the texts in the designed font. A font
// that stands in for it may draw them wider; its letters then move closer
// together, so that the text still shows whole.
void fitText(QLabel& label) {
    QFont font = label.font();
    const QString text = label.text();
    int excess = QFontMetrics(font).horizontalAdvance(text) - label.width();
    if (excess > 0 && !text.isEmpty()) {
        // One pixel more, for the rounding of each letter's place.
        font.setLetterSpacing(QFont::AbsoluteSpacing, -static_cast<qreal>(excess + 1) / text.size());
        label.setFont(font);
    }
}

// At the place and size it was designed with, whatever its text takes: a
// longer text is cut at the edge rather than moving what lies beside it.
QLabel* label(const char* name, const QString& text, QWidget* parent, QRect place, int pixelSize = 11) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(formFont(pixelSize));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    fitText(*label);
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

    Label1 = label("Label1", QString::fromUtf8(ApplicationTitle), this, QRect(0, 40, 241, 37), 32);
    Label2 = label("Label2", QString::fromLatin1(AboutStatement), this, QRect(8, 8, 380, 13));
    Label3 = label("Label3", QString::fromLatin1(AboutStatementPolish), this, QRect(8, 24, 386, 13));
    Edit1 = new QLineEdit(QString::fromLatin1(AboutContact), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(248, 48, 177, 21);
    Edit1->setEnabled(false);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 72, 425, 33);
    Label5 = label("Label5", QString::fromLatin1(AboutNotice), Panel1, QRect(8, 8, 411, 13));
}

void TForm2::showForward() {
    show();
    raise();
    activateWindow();
}

}  // namespace morvanta
