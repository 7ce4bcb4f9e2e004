#pragma once

#include "support/RunningProgram.h"
#include "support/TempDir.h"

#include "printer/PrinterUi.h"
#include "settings/LayoutSettings.h"

#include <string>
#include <vector>

namespace morvanta::test {

// A folder with a morvanta.ini of the test's layout, the program started
// in it, and lpt1 emptied first.
class ProgramFolder {
public:
    explicit ProgramFolder(const LayoutSettings& layout);
    // The folder with settings of the test's own text, or none.
    explicit ProgramFolder(const std::string& settingsText);

    const TempDir& folder() const { return folder_; }
    RunningProgram& program() { return program_; }

private:
    TempDir folder_;
    RunningProgram program_;
};

std::string settingsText(const LayoutSettings& layout);

// What reached lpt1 since the last command opened it.
std::string printed();

// Whether the file is there and holds just `bytes`.
bool holds(const std::string& name, const std::string& bytes);

// Text in the editor's code page, from the test's own Unicode.
std::string windows1250(const std::wstring& text);
std::vector<std::string> windows1250(const std::vector<std::wstring>& lines);

}  // namespace morvanta::test
