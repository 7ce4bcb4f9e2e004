/*
 * Asks a yes/no question in a modal box and reports three outcomes, so that a title bar close
 * stays apart from No. The box notes during its close event whether a button had been clicked, and
 * ask() reads that note once exec() returns.
 */
#include "app/PageQuestion.h"

#include "ui/ProgramTexts.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace morvanta {
namespace {

class PageQuestionBox : public QMessageBox {
public:
    explicit PageQuestionBox(QWidget* parent)
        : QMessageBox(QMessageBox::Question, QString::fromLatin1(QuestionCaption),
                      QString::fromLatin1(PageQuestionText), QMessageBox::NoButton, parent),
          yes_(addButton(QString::fromLatin1(YesCaption), QMessageBox::YesRole)),
          no_(addButton(QString::fromLatin1(NoCaption), QMessageBox::NoRole)) {
        setObjectName(QStringLiteral("PageQuestion"));
        setDefaultButton(yes_);
        setEscapeButton(no_);
    }

    PageAnswer ask() {
        exec();
        // Tested before the button: after a title bar close clickedButton() can name the Escape
        // button, and the answer would wrongly read as No.
        if (closed_) {
            return PageAnswer::closed;
        }
        return clickedButton() == yes_ ? PageAnswer::yes : PageAnswer::no;
    }

protected:
    // QMessageBox takes a close for its Escape button; a close before any
    // button was clicked came from the title bar.
    void closeEvent(QCloseEvent* event) override {
        closed_ = clickedButton() == nullptr;
        QMessageBox::closeEvent(event);
    }

private:
    QPushButton* yes_;
    QPushButton* no_;
    bool closed_ = false;
};

}  // namespace

PageAnswer askNextPage(QWidget* parent) { return PageQuestionBox(parent).ask(); }

}  // namespace morvanta
