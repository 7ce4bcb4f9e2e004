#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

namespace morvanta {

// The About window. Closing it only hides it.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the window, or brings it forward when it is shown already.
    void showForward();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QFrame* Panel1;
    QLabel* Label5;
};

}  // namespace morvanta
