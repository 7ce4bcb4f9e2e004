/*
 * Builds the main window around the text editor and turns menu entries, keys, closing and the
 * session's end into calls on program_, which is given the window and editor through shell_. The
 * constructor sets up the editor and the menu, then FormCreate() starts the program, and the offer
 * of a recovered text waits for the event loop. Choosing a pitch ends in zoom(), so both paths
 * finish by fitting the window's width to the editor's. The preview is made on first use and is
 * told of later text changes.
 */
#include "app/Unit1.h"

#include "app/FormFont.h"
#include "app/MemoEditor.h"
#include "app/ShortcutBlocker.h"
#include "app/Unit2.h"
#include "app/preview/EditorLines.h"
#include "app/preview/PreviewWindow.h"
#include "settings/ApplyLayout.h"
#include "ui/ProgramTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>

#include <utility>

namespace morvanta {

// The order of the members matters: shell_ takes the editor and dialogs_, and program_ takes
// shell_, so each must be declared after what it uses. The parameter `dialogs` is moved from here;
// the body has to read dialogs_ instead.
TForm1::TForm1(DialogHooks dialogs, std::chrono::milliseconds stallLimit)
    : Memo1(new MemoEditor),
      dialogs_(std::move(dialogs)),
      shell_(*this, *Memo1, dialogs_),
      program_(shell_, std::nullopt, stallLimit) {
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
        // popup() returns at once while the menu is still open, so the menu deletes itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(Memo1->viewport()->mapToGlobal(place));
    });
    createMenu();
    // Connected directly because the session manager needs its answer before the signal returns; a
    // queued call would come too late.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::endSession, Qt::DirectConnection);

    FormCreate();
    // Once the message loop runs: a missing morvanta.ini ends the program
    // before it.
    QMetaObject::invokeMethod(this, [this] { program_.offerRecoveredText(); }, Qt::QueuedConnection);
}

// Only the address is kept, so the About window must live as long as its menu entry can be used.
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
    Printer1 = addEntry(File1, "Printer1", "Printer...", &TForm1::Printer1Click);
    Preview1 = addEntry(File1, "Preview1", PreviewEntry, &TForm1::Preview1Click);
    Characters1 = addMenu("Characters1", "Characters");
    normal1 = addEntry(Characters1, "normal1", "normal", &TForm1::normal1Click);
    condensed1 = addEntry(Characters1, "condensed1", "condensed", &TForm1::condensed1Click);
    polish1 = addEntry(Characters1, "polish1", "polskie", &TForm1::polish1Click);
    polish1->setVisible(false);
    polish1->setEnabled(false);
    TEST1 = addMenu("TEST1", "TEST");
    N11 = addEntry(TEST1, "N11", "1", &TForm1::N11Click);
    N11->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // Added without addEntry() because this entry has no handler; it is here for its caption and
    // its key.
    N21 = TEST1->addAction(QStringLiteral("2"));
    N21->setObjectName(QStringLiteral("N21"));
    N21->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    TEST1->menuAction()->setVisible(false);
    TEST1->menuAction()->setEnabled(false);
    Help1 = addMenu("Help1", "Help");
    About1 = addEntry(Help1, "About1", "About", &TForm1::About1Click);

    // The disabled TEST menu still claims its keys, in the editor too.
    blockedKeys_ = {N11->shortcut(), N21->shortcut()};
    // Installed on the window and on the editor, since a key event goes first to the widget that
    // has the focus. The keys are copied from the entries' shortcuts, so those must be set before
    // this point.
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
    // `step` is captured by value for each action: 1 enlarges, -1 reduces and 0 goes back to the
    // designed size.
    connect(action, &QAction::triggered, this, [this, step] { zoom(step); });
    addAction(action);
}

// The menu is newly made on each call and belongs to the caller, who has to delete it.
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
    connect(entry, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return entry;
}

// An event that is not accepted leaves the window open, so the answer of mayClose() decides alone.
void TForm1::closeEvent(QCloseEvent* event) { event->setAccepted(program_.mayClose()); }

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Memo1->resize(Memo1->width(), editorHeightFor(height()));
}

void TForm1::endSession(QSessionManager& session) {
    // Asking the session whether the program may ask makes it wait, so it
    // is asked only about a changed text.
    if (!program_.textChanged()) {
        return;
    }
    // Once interaction is allowed, other programs wait for their turn until release(), so it is
    // called after the question is settled, whether or not the session was cancelled.
    const bool mayAsk = session.allowsInteraction();
    if (!commitData(mayAsk)) {
        session.cancel();
    }
    if (mayAsk) {
        session.release();
    }
}

bool TForm1::commitData(bool mayAsk) { return program_.endSession(mayAsk); }

void TForm1::zoom(int step) {
    // Step 0 sets the designed size outright; other steps count from the present size. The window
    // is fitted afterwards because the editor's width may have changed with the font.
    Memo1->setFontPixelSize(step == 0 ? DesignedFontPixels : zoomedFontPixels(Memo1->fontPixelSize(), step));
    fitWindowToEditor();
}

void TForm1::fitWindowToEditor() {
    shell_.setWindowWidth(std::min(shell_.editorWidth() + WindowMargin, WidestWindow));
}

// The layout rule gives the width at the designed font size; the zoom then
// scales that.
void TForm1::choosePitch(Pitch pitch) {
    // The zoom is put aside while the pitch is set and then restored as a difference. A font 2
    // pixels above the designed size comes back through zoom(2); one at the designed size gives
    // zoom(0), which still fits the window.
    const int pixels = Memo1->fontPixelSize();
    Memo1->setFontPixelSize(DesignedFontPixels);
    program_.choosePitch(pitch);
    zoom(pixels - DesignedFontPixels);
    // An open preview shows the pages in the pitch just chosen.
    if (preview_) {
        preview_->refresh();
    }
}

void TForm1::FormCreate() { program_.start(); }

void TForm1::Open1Click() { program_.open(); }

void TForm1::Save1Click() { program_.save(); }

void TForm1::Print1Click() { program_.print(); }

void TForm1::Printer1Click() { program_.choosePrinter(); }

void TForm1::Preview1Click() {
    // Made once and shown again later, so textChanged is connected a single time. The first
    // callback reads the editor whenever the preview calls it, not here.
    if (!preview_) {
        // The editor's text is taken at once; the lines and the print are
        // made on the preview's own thread.
        preview_ = new PreviewWindow([this] { return program_.previewWork(displayLinesLater(*Memo1)); },
                                     [this] { Print1Click(); }, this);
        connect(Memo1, &QTextEdit::textChanged, preview_, &PreviewWindow::editorChanged);
    }
    preview_->showPreview();
}

void TForm1::normal1Click() { choosePitch(Pitch::normal); }

void TForm1::condensed1Click() { choosePitch(Pitch::condensed); }

void TForm1::polish1Click() { program_.sendDownloadTest(); }

void TForm1::N11Click() { program_.sendOneByte(); }

void TForm1::About1Click() {
    // Without a call to setAboutWindow() the pointer is null and the entry does nothing.
    if (about_) {
        about_->showForward();
    }
}

}  // namespace morvanta
