#pragma once

#include "program/JobWindow.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvanta {

// "Drukowanie... / Printing..." with the line being sent and Cancel, modal
// over the main window while a printer command runs. Escape and the close
// box cancel too; the window closes only when the command has ended.
class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    ProgressWindow(QWidget* parent, JobEvents& events);

    void showProgress(const QString& text);
    // Once the window is up, and soon after each wake.
    void serve() { events_.serve(); }

public slots:
    void reject() override;

private:
    JobEvents& events_;
    QLabel* progress_;
    QPushButton* cancel_;
};

}  // namespace morvanta
