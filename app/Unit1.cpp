#include "app/Unit1.h"

#include "app/CloseQuestion.h"
#include "app/DocumentText.h"
#include "app/FileName.h"
#include "app/FormFont.h"
#include "app/MemoEditor.h"
#include "app/ShortcutBlocker.h"
#include "app/Unit2.h"
#include "documents/DocumentFile.h"
#include "errors/Error.h"
#include "printer/Lpt1.h"
#include "printer/PitchCommands.h"
#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"
#include "printer/ServiceCommands.h"
#include "settings/Settings.h"
#include "settings/SettingsReader.h"
#include "ui/ProgramTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>

#include <utility>

namespace morvanta {
namespace {

// The program's state, which lives as long as the program.
Settings settings;
bool condensed = false;
PrinterPort printerPort{lpt1Device(settings)};

void bindPrinterPort() { printerPort = PrinterPort(lpt1Device(settings)); }

}  // namespace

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

    runCommand(&TForm1::FormCreate);
    markUnchanged();
}

void TForm1::setAboutWindow(TForm2& about) { about_ = &about; }

void TForm1::createMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    File1 = addMenu("File1", "File");
    Open1 = addEntry(File1, "Open1", "Open", &TForm1::Open1Click);
    Save1 = addEntry(File1, "Save1", "Save", &TForm1::Save1Click);
    Print1 = addEntry(File1, "Print1", "Print", &TForm1::Print1Click);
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
    connect(entry, &QAction::triggered, this, [this, handler] { runCommand(handler); });
    return entry;
}

void TForm1::runCommand(void (TForm1::*command)()) {
    try {
        (this->*command)();
    } catch (const std::exception& error) {
        showError(error);
    }
}

void TForm1::showError(const std::exception& error) {
    dialogs_.errorBox(this, QString::fromStdU16String(errorBoxText(error)));
}

void TForm1::markUnchanged() { Memo1->document()->setModified(false); }

void TForm1::closeEvent(QCloseEvent* event) {
    bool leave = mayClose(
        Memo1->document()->isModified(), [this] { return dialogs_.closeQuestion(this); },
        [this] { return savedBeforeClosing(); });
    if (leave) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool TForm1::savedBeforeClosing() {
    try {
        return saveDocument();
    } catch (const std::exception& error) {
        showError(error);
        return false;
    }
}

void TForm1::wrapForPitch() { Memo1->wrapAtColumns(condensed ? settings.layout.col_cn : settings.layout.col_nr); }

void TForm1::FormCreate() {
    // Every main window starts from no settings, as the program does.
    settings = Settings{};
    condensed = false;
    try {
        readSettings(settings, condensed, shell_);
    } catch (...) {
        // The port follows an "lpt1=" read before the line that failed.
        bindPrinterPort();
        throw;
    }
    bindPrinterPort();
    wrapForPitch();
}

void TForm1::Open1Click() {
    QString name = dialogs_.openDialog(this, openDialogName_);
    if (name.isEmpty()) {
        return;
    }
    openDialogName_ = name;
    Memo1->setLines(editorLines(readDocumentFile(fileSystemName(name))));
    markUnchanged();
}

void TForm1::Save1Click() { saveDocument(); }

bool TForm1::saveDocument() {
    QString name = dialogs_.saveDialog(this, saveDialogName_);
    if (name.isEmpty()) {
        return false;
    }
    saveDialogName_ = name;
    writeDocumentFile(fileSystemName(name), documentBytes(Memo1->lines()));
    markUnchanged();
    return true;
}

void TForm1::Print1Click() { printDocument(printerPort, shell_, settings.layout, condensed); }

void TForm1::normal1Click() {
    selectPitch(Pitch::normal, printerPort, condensed, settings.layout, shell_);
    wrapForPitch();
}

void TForm1::condensed1Click() {
    selectPitch(Pitch::condensed, printerPort, condensed, settings.layout, shell_);
    wrapForPitch();
}

void TForm1::polish1Click() { sendDownloadTest(printerPort); }

void TForm1::N11Click() { sendOneByte(printerPort, shell_); }

void TForm1::About1Click() {
    if (about_) {
        about_->showForward();
    }
}

}  // namespace morvanta
