#pragma once

#include "printer/PrinterUi.h"
#include "program/DocumentDialogs.h"
#include "program/DocumentEditor.h"
#include "program/ErrorBox.h"
#include "program/JobWindow.h"
#include "program/PrinterChooser.h"
#include "settings/AppShell.h"

namespace morvanta {

// The main window as the program sees it: everything its commands ask of
// the windows. Each front end implements it with its own widgets; tests
// implement it with a fake.
class MainWindow : public AppShell, public PrinterUi, public DocumentEditor, public DocumentDialogs, public ErrorBox,
                   public JobWindow, public PrinterChooser {};

}  // namespace morvanta
