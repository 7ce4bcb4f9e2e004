#include "app/TerminationSignals.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "ui/ProgramTexts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(morvanta::ApplicationTitle));
    // Docks and task bars group the window under the installed desktop entry.
    QApplication::setDesktopFileName(QStringLiteral(MORVANTA_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/morvanta-48.png")));
    morvanta::TForm1 Form1;
    morvanta::TForm2 Form2;
    Form1.setAboutWindow(Form2);
    // A session that ends without waiting for an answer, or a closed
    // terminal, may only send a signal: a changed text goes into the
    // recovery file, as when the session manager says it will not wait.
    morvanta::TerminationSignals termination;
    QObject::connect(&termination, &morvanta::TerminationSignals::terminating, &Form1, [&Form1] {
        Form1.commitData(false);
        QCoreApplication::exit(0);
    });
    Form1.show();
    return application.exec();
}
