/*
 * Sets up a folder for one run of the program, starts it there and checks what it left behind: its
 * files, what reached lpt1 and text in code page 1250. The settings and the emptied lpt1 target
 * are written while program_ is being initialised, so they are in place before the process exists.
 */
#include "support/ProgramFolder.h"


#include "text/Cp1250.h"

#include <cstddef>
#include <filesystem>

namespace morvanta::test {
namespace {

// Writes the settings before the program starts to read them.
const TempDir& withSettings(const TempDir& folder, const std::string& text) {
    // An empty text leaves the folder without a morvanta.ini, not with an empty one.
    if (!text.empty()) {
        writeFile(folder.file("morvanta.ini"), text);
    }
    writeFile(lpt1Sink(), "");
    return folder;
}

}  // namespace

ProgramFolder::ProgramFolder(const LayoutSettings& layout) : ProgramFolder(settingsText(layout)) {}

// folder_ is declared before program_, so it is already built when withSettings writes into it.
ProgramFolder::ProgramFolder(const std::string& text) : program_(withSettings(folder_, text).path()) {}

std::string settingsText(const LayoutSettings& layout) {
    return "col_nr=" + std::to_string(layout.col_nr) + "\r\ncol_cn=" + std::to_string(layout.col_cn) +
           "\r\nrow_nr=" + std::to_string(layout.row_nr) + "\r\nrow_cn=" + std::to_string(layout.row_cn) +
           "\r\npix_pc=" + std::to_string(layout.pix_pc) + "\r\n";
}

std::string printed() { return readFile(lpt1Sink()); }

bool holds(const std::string& name, const std::string& bytes) {
    return std::filesystem::exists(name) && readFile(name) == bytes;
}

std::string windows1250(const std::wstring& text) { return cp1250::encode(std::u16string(text.begin(), text.end())); }

std::vector<std::string> windows1250(const std::vector<std::wstring>& lines) {
    std::vector<std::string> bytes;
    for (const std::wstring& line : lines) {
        bytes.push_back(windows1250(line));
    }
    return bytes;
}

}  // namespace morvanta::test
