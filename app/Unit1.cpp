#include "app/Unit1.h"

#include "app/FormFont.h"
#include "app/MemoEditor.h"
#include "app/ShortcutBlocker.h"
#include "app/Unit2.h"
#include "ui/ProgramTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace morvanta {

TForm1::TForm1(DialogHooks dialogs)
    : Memo1(new MemoEditor), dialogs_(std::move(dialogs)), shell_(*this, *Memo1, dialogs_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFont(formFont());
    setGeometry(58, 114, 581, 321);

    auto* client = new QWidget;
    setCentralWidget(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setParent(client);
    Memo1->setGeometry(0, 0, 570, 273);
    Memo1->setErrorBox(dialogs_.errorBox);
    Memo1->setFocus();
    createMenu();

    FormCreate();
}

void TForm1::setAboutWindow(TForm2& about) { about_ = &about; }

void TForm1::createMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    File1 = addMenu("File1", "File");
    Open1 = addEntry(File1, "Open1", "Open", &TForm1::Open1Click);
    Save1 = addEntry(File1, "Save1", "Save", &TForm1::Save1Click);
    Print1 = addEntry(File1, "Print1", "Print", &TForm1::Print1Click);
    Printer1 = addEntry(File1, "Printer1", "Printer...", &TForm1::Printer1Click);
    Characters1 = addMenu("Characters1", "Characters");
    normal1 = addEntry(Characters1, "normal1", "normal", &TForm1::normal1Click);
    condensed1 = addEntry(Characters1, "condensed1", "condensed", &TForm1::condensed1Click);
    polish1 = addEntry(Characters1, "polish1", "polskie", &TForm1::polish1Click);
    polish1->setVisible(false);
    polish1->setEnabled(false);
    TEST1 = addMenu("TEST1", "TEST");
    N11 = addEntry(TEST1, "N11", "1", &TForm1::N11Click);
    N11->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    N21 = TEST1->addAction(QStringLiteral("2"));
    N21->setObjectName(QStringLiteral("N21"));
    N21->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    TEST1->menuAction()->setVisible(false);
    TEST1->menuAction()->setEnabled(false);
    Help1 = addMenu("Help1", "Help");
    About1 = addEntry(Help1, "About1", "About", &TForm1::About1Click);

    // The disabled TEST menu still claims its keys, in the editor too.
    auto* blocker = new ShortcutBlocker({N11->shortcut(), N21->shortcut()}, this);
    installEventFilter(blocker);
    Memo1->installEventFilter(blocker);
}

QMenu* TForm1::addMenu(const char* name, const char* caption) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* TForm1::addEntry(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)()) {
    QAction* entry = menu->addAction(QString::fromLatin1(caption));
    entry->setObjectName(QString::fromLatin1(name));
    connect(entry, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return entry;
}

void TForm1::closeEvent(QCloseEvent* event) { event->setAccepted(program_.mayClose()); }

void TForm1::FormCreate() { program_.start(); }

void TForm1::Open1Click() { program_.open(); }

void TForm1::Save1Click() { program_.save(); }

void TForm1::Print1Click() { program_.print(); }

void TForm1::Printer1Click() { program_.choosePrinter(); }

void TForm1::normal1Click() { program_.choosePitch(Pitch::normal); }

void TForm1::condensed1Click() { program_.choosePitch(Pitch::condensed); }

void TForm1::polish1Click() { program_.sendDownloadTest(); }

void TForm1::N11Click() { program_.sendOneByte(); }

void TForm1::About1Click() {
    if (about_) {
        about_->showForward();
    }
}

}  // namespace morvanta
