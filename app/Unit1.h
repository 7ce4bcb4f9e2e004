#pragma once

#include "app/DialogHooks.h"
#include "app/FormShell.h"
#include "program/Program.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

class QAction;
class QMenu;
class QSessionManager;

namespace morvanta {

class MemoEditor;
class PreviewWindow;
class TForm2;

// The main window: the editor whose lines are the printer's lines, and the
// menu whose every entry runs a command of the program.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Reads the settings before the window is first shown. A printer that
    // takes no byte for `stallLimit` is asked about.
    explicit TForm1(DialogHooks dialogs = {},
                    std::chrono::milliseconds stallLimit = PrinterPort::DefaultStallLimit);

    void setAboutWindow(TForm2& about);

    void FormCreate();
    void Open1Click();
    void Save1Click();
    void Print1Click();
    void Printer1Click();
    void Preview1Click();
    void normal1Click();
    void condensed1Click();
    void polish1Click();
    void N11Click();
    void About1Click();

    // The end of the desktop session (the program's endSession), as the
    // session manager asks; whether the session may end.
    bool commitData(bool mayAsk);
    // The editor's context menu, without the shortcuts that the window
    // gives another job.
    QMenu* editorContextMenu();
    // Ctrl+plus, Ctrl+minus and Ctrl+0: the editor's font a pixel larger,
    // smaller or as designed, its width following so no line changes.
    void zoom(int step);

    MemoEditor* Memo1;
    QMenu* File1;
    QAction* Open1;
    QAction* Save1;
    QAction* Print1;
    QAction* Printer1;
    QAction* Preview1;
    QMenu* Characters1;
    QAction* normal1;
    QAction* condensed1;
    QAction* polish1;
    QMenu* TEST1;
    QAction* N11;
    QAction* N21;
    QMenu* Help1;
    QAction* About1;

protected:
    // A text changed since it was last opened or saved is asked about
    // first; the window closes only once it is saved or given up.
    void closeEvent(QCloseEvent* event) override;
    // The editor's height follows the window's; its width stays the
    // printer's line.
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenu();
    QMenu* addMenu(const char* name, const char* caption);
    QAction* addEntry(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)());
    void addZoomKeys(const char* name, QList<QKeySequence> keys, int step);
    void endSession(QSessionManager& session);
    void choosePitch(Pitch pitch);
    void fitWindowToEditor();

    DialogHooks dialogs_;
    FormShell shell_;
    Program program_;
    TForm2* about_ = nullptr;
    QList<QKeySequence> blockedKeys_;
    PreviewWindow* preview_ = nullptr;
};

}  // namespace morvanta
