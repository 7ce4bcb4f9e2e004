#pragma once

#include "program/Program.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace morvanta::test {

// Where the program's "lpt1" leads in these tests, emptied first: a file
// that the settings name on Linux; on Windows the file that the Wine
// prefix's lpt1 is linked to (the tests run under with-wine-lpt1).
class PrinterSink {
public:
    PrinterSink();

    // The settings line that leads the port here, if the platform takes one.
    std::string settingsLine() const;
    // All the printer got so far; nothing when the port was never opened.
    std::string printed() const;

private:
    TempDir dir_;
    std::string file_;
};

// The program over a fake main window, in a folder of its own where it
// finds its settings.
class ProgramFixture : public testing::Test {
protected:
    // 80 and 136 columns, 3 and 5 lines a page, 7 pixels a character.
    static constexpr char StandardLayout[] = "col_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=5\npix_pc=7\n";

    TempDir dir;
    CurrentDirectory here{dir.path()};
    PrinterSink printer;
    FakeWindow window;
    Program program{window};

    // Writes the settings file, with the port leading to the sink first,
    // and starts the program over it.
    void start(const std::string& layout = StandardLayout);
};

}  // namespace morvanta::test
