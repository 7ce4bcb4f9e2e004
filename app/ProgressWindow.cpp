/*
 * Shows a running print job and passes the user's wish to stop to the job's events. The window
 * does no printing itself: a timer starts serve() from the event loop, and progress text comes in
 * through showProgress().
 */
#include "app/ProgressWindow.h"

#include "ui/ProgramTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace morvanta {

ProgressWindow::ProgressWindow(QWidget* parent, JobEvents& events)
    : QDialog(parent), events_(events), progress_(new QLabel), cancel_(new QPushButton) {
    setObjectName(QStringLiteral("PrintProgress"));
    setWindowTitle(QString::fromLatin1(PrintingText));
    setModal(true);

    auto* text = new QLabel(QString::fromLatin1(PrintingText));
    progress_->setObjectName(QStringLiteral("PrintProgressLine"));
    cancel_->setObjectName(QStringLiteral("PrintCancel"));
    cancel_->setText(QString::fromLatin1(CancelCaption));
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(progress_);
    layout->addLayout(buttons);
    // Wide enough for the longest progress line, so the window keeps its size.
    progress_->setMinimumWidth(progress_->fontMetrics().horizontalAdvance(
        QStringLiteral("Strona 99999, wiersz 99999/ Page 99999, line 99999")));

    // A zero timer fires only when an event loop runs, so serve() is never entered from inside the
    // constructor.
    QTimer::singleShot(0, this, [this] { serve(); });
}

void ProgressWindow::showProgress(const QString& text) { progress_->setText(text); }

// QDialog::reject() is deliberately not called, which keeps the window open after a cancel. The
// disabled button shows that the request was taken.
void ProgressWindow::reject() {
    cancel_->setEnabled(false);
    events_.cancel();
}

}  // namespace morvanta
