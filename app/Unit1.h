#pragma once

#include "app/DialogHooks.h"
#include "app/FormShell.h"
#include "program/Program.h"

#include <QMainWindow>

class QAction;
class QMenu;

namespace morvanta {

class MemoEditor;
class TForm2;

// The main window: the editor whose lines are the printer's lines, and the
// menu whose every entry runs a command of the program.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Reads the settings before the window is first shown.
    explicit TForm1(DialogHooks dialogs = {});

    void setAboutWindow(TForm2& about);

    void FormCreate();
    void Open1Click();
    void Save1Click();
    void Print1Click();
    void Printer1Click();
    void normal1Click();
    void condensed1Click();
    void polish1Click();
    void N11Click();
    void About1Click();

    MemoEditor* Memo1;
    QMenu* File1;
    QAction* Open1;
    QAction* Save1;
    QAction* Print1;
    QAction* Printer1;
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

private:
    void createMenu();
    QMenu* addMenu(const char* name, const char* caption);
    QAction* addEntry(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)());

    DialogHooks dialogs_;
    FormShell shell_;
    Program program_{shell_};
    TForm2* about_ = nullptr;
};

}  // namespace morvanta
