/*
 * Leads the printer port to a file that a test can read back, and starts the program over freshly
 * written settings. The settings name is relative, so the current folder must already be the
 * test's own when start() runs.
 */
#include "program/ProgramFixture.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace morvanta::test {

#ifdef _WIN32
PrinterSink::PrinterSink() {
    const char* target = std::getenv("MORVANTA_LPT1_TARGET");
    if (target == nullptr) {
        throw std::runtime_error("run under with-wine-lpt1, which links lpt1 and sets MORVANTA_LPT1_TARGET");
    }
    file_ = target;
    // The target is the same for each sink, so text from an earlier test would otherwise show up
    // in printed().
    writeFile(file_, "");
}

std::string PrinterSink::settingsLine() const { return {}; }
#else
PrinterSink::PrinterSink() : file_(dir_.file("printer.out")) {}

std::string PrinterSink::settingsLine() const { return "lpt1=" + file_ + "\n"; }
#endif

std::string PrinterSink::printed() const { return std::filesystem::exists(file_) ? readFile(file_) : std::string(); }

void ProgramFixture::start(const std::string& layout) {
    writeFile("morvanta.ini", printer.settingsLine() + layout);
    program.start();
}

}  // namespace morvanta::test
