#pragma once

#include "app/MemoEditor.h"
#include "app/Unit1.h"
#include "app/support/ScriptedDialogs.h"
#include "app/support/Typing.h"
#include "support/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvanta::test {

// A main window made in a directory of its own, with a printer port that
// writes to a file there and dialogs the test answers.
class WindowTest : public ::testing::Test {
protected:
    // 80 and 136 columns, 60 lines a page, 7 pixels a character.
    static constexpr char StandardLayout[] = "col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n";

    TempDir dir;
    CurrentDirectory inDir{dir.path()};
    std::string printerFile = dir.file("printer.out");
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    // The settings file's text with the printer port leading to the file.
    std::string settingsText(const std::string& layout = StandardLayout) const;

    // Makes the main window over `settings` as the settings file.
    TForm1& makeWindow(const std::string& settings);
    TForm1& makeWindow() { return makeWindow(settingsText()); }

    MemoEditor& memo() { return *form->Memo1; }
    void type(const QString& text);
    // Runs a menu entry as choosing it does.
    void choose(const char* entry);

    // All the printer got so far; nothing when the port was never opened.
    std::string printed() const;
};

}  // namespace morvanta::test
