#include "app/Unit1.h"

#include "app/CloseQuestion.h"
#include "app/DocumentText.h"
#include "app/FileName.h"
#include "app/FormFont.h"
#include "app/MemoEditor.h"
#include "app/ShortcutBlocker.h"
#include "app/Unit2.h"
#include "documents/DocumentFormat.h"
#include "documents/RecoveryFile.h"
#include "errors/Error.h"
#include "printer/Lpt1.h"
#include "printer/PitchCommands.h"
#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"
#include "printer/ServiceCommands.h"
#include "settings/ApplyLayout.h"
#include "settings/Settings.h"
#include "settings/SettingsReader.h"
#include "ui/ProgramTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTextDocument>

#include <utility>

namespace morvanta {
namespace {

// The program's state, which lives as long as the program.
Settings settings;
bool condensed = false;
PrinterPort printerPort{lpt1Device(settings)};

void bindPrinterPort() { printerPort = PrinterPort(lpt1Device(settings)); }

// Where the file dialogs start when there is no current document: the
// desktop's documents folder (XDG's user folders), else home.
UserFolders userFolders() {
    return {fileSystemName(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
            fileSystemName(QDir::homePath())};
}

}  // namespace

TForm1::TForm1(DialogHooks dialogs)
    : Memo1(new MemoEditor),
      dialogs_(std::move(dialogs)),
      shell_(*this, *Memo1, dialogs_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFont(formFont());
    setGeometry(58, 114, 581, 321);

    auto* client = new QWidget;
    setCentralWidget(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setParent(client);
    Memo1->setGeometry(0, 0, 570, DesignedEditorHeight);
    Memo1->setErrorBox(dialogs_.errorBox);
    Memo1->setFocus();
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& place) {
        QMenu* menu = editorContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(Memo1->viewport()->mapToGlobal(place));
    });
    createMenu();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::endSession, Qt::DirectConnection);

    runCommand(&TForm1::FormCreate);
    markUnchanged();
    QMetaObject::invokeMethod(this, &TForm1::offerRecoveredText, Qt::QueuedConnection);
}

void TForm1::setAboutWindow(TForm2& about) { about_ = &about; }

void TForm1::createMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    File1 = addMenu("File1", "File");
    Open1 = addEntry(File1, "Open1", "Open", &TForm1::Open1Click);
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = addEntry(File1, "Save1", "Save", &TForm1::Save1Click);
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Print1 = addEntry(File1, "Print1", "Print", &TForm1::Print1Click);
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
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
    blockedKeys_ = {N11->shortcut(), N21->shortcut()};
    auto* blocker = new ShortcutBlocker(blockedKeys_, this);
    installEventFilter(blocker);
    Memo1->installEventFilter(blocker);

    // Keys of their own, no menu entries: the menu is as designed.
    addZoomKeys("ZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
    addZoomKeys("ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    addZoomKeys("ZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
}

void TForm1::addZoomKeys(const char* name, QList<QKeySequence> keys, int step) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, step] { zoom(step); });
    addAction(action);
}

QMenu* TForm1::editorContextMenu() {
    QMenu* menu = Memo1->createStandardContextMenu();
    withoutShortcuts(*menu, blockedKeys_);
    return menu;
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

bool TForm1::mayLeaveText() {
    return mayClose(
        Memo1->document()->isModified(), [this] { return dialogs_.closeQuestion(this); },
        [this] { return savedBeforeClosing(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (mayLeaveText()) {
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

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Memo1->resize(Memo1->width(), editorHeightFor(height()));
}

void TForm1::endSession(QSessionManager& session) {
    if (!Memo1->document()->isModified()) {
        return;
    }
    // Asking the session whether the program may ask makes it wait, so it
    // is asked only about a changed text.
    const bool mayAsk = session.allowsInteraction();
    if (!commitData(mayAsk)) {
        session.cancel();
    }
    if (mayAsk) {
        session.release();
    }
}

bool TForm1::commitData(bool mayAsk) {
    if (!Memo1->document()->isModified()) {
        return true;
    }
    if (mayAsk) {
        if (!mayLeaveText()) {
            return false;
        }
        // Answered once: the close that ends the session asks no more.
        markUnchanged();
        return true;
    }
    try {
        keepForRecovery(documentBytes(Memo1->lines()));
        markUnchanged();
    } catch (const std::exception& error) {
        showError(error);
    }
    return true;
}

void TForm1::offerRecoveredText() {
    try {
        if (auto text = recoverText([this] { return dialogs_.recoveryQuestion(this); })) {
            Memo1->setLines(editorLines(*text));
            current_ = {};
            // Changed, so that closing asks where to keep it.
            Memo1->document()->setModified(true);
        }
    } catch (const std::exception& error) {
        showError(error);
    }
}

void TForm1::zoom(int step) {
    const int pixels = step == 0 ? DesignedFontPixels : zoomedFontPixels(Memo1->fontPixelSize(), step);
    Memo1->setFontPixelSize(pixels);
    fitWindowToEditor();
}

void TForm1::fitWindowToEditor() {
    shell_.setWindowWidth(std::min(shell_.editorWidth() + WindowMargin, WidestWindow));
}

void TForm1::choosePitch(Pitch pitch) {
    // The layout rule gives the width at the designed font size; the zoom
    // then scales that.
    const int pixels = Memo1->fontPixelSize();
    Memo1->setFontPixelSize(DesignedFontPixels);
    try {
        selectPitch(pitch, printerPort, condensed, settings.layout, shell_);
        wrapForPitch();
    } catch (...) {
        zoom(pixels - DesignedFontPixels);
        throw;
    }
    zoom(pixels - DesignedFontPixels);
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
    if (!mayLeaveText()) {
        return;
    }
    const QString name = dialogs_.openDialog(this, dialogName(openDialogStart(current_, userFolders()).folder));
    if (name.isEmpty()) {
        return;
    }
    const std::filesystem::path file = fileSystemName(name);
    DocumentText text = openDocument(file);
    Memo1->setLines(editorLines(text.bytes));
    current_ = {file, text.format};
    markUnchanged();
}

void TForm1::Save1Click() { saveDocument(); }

bool TForm1::saveDocument() {
    const auto dialog = [this](const DialogStart& start) -> std::optional<std::filesystem::path> {
        const QString name = dialogs_.saveDialog(this, dialogName(start.folder), dialogName(start.name));
        if (name.isEmpty()) {
            return std::nullopt;
        }
        return fileSystemName(name);
    };
    const auto replace = [this](const std::filesystem::path& file) {
        return dialogs_.replaceQuestion(this, QString::fromStdU16String(replaceQuestionText(file)));
    };
    const std::optional<std::filesystem::path> file = chooseSaveName(current_, userFolders(), dialog, replace);
    if (!file) {
        return false;
    }
    morvanta::saveDocument(*file, documentBytes(Memo1->lines()), current_.format);
    current_.name = *file;
    markUnchanged();
    return true;
}

void TForm1::Print1Click() { printDocument(printerPort, shell_, settings.layout, condensed); }

void TForm1::normal1Click() { choosePitch(Pitch::normal); }

void TForm1::condensed1Click() { choosePitch(Pitch::condensed); }

void TForm1::polish1Click() { sendDownloadTest(printerPort); }

void TForm1::N11Click() { sendOneByte(printerPort, shell_); }

void TForm1::About1Click() {
    if (about_) {
        about_->showForward();
    }
}

}  // namespace morvanta
