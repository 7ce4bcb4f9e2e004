#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/ProgramTexts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(morvanta::ApplicationTitle));
    morvanta::TForm1 Form1;
    morvanta::TForm2 Form2;
    Form1.setAboutWindow(Form2);
    Form1.show();
    return application.exec();
}
