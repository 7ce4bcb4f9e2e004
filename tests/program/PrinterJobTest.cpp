// The printer commands off the UI thread, against a real FIFO whose reader
// stops taking bytes: the window's loop runs on, Cancel ends the command at
// once, a stall is asked about, and no signal ends the program->
#include "program/Program.h"
#include "support/FakeWindow.h"
#include "support/PausedFifo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace morvanta::test {
namespace {

using namespace std::chrono_literals;

class PrinterJob : public testing::Test {
protected:
    TempDir dir;
    CurrentDirectory here{dir.path()};
    FakeWindow window;
    std::optional<Program> program;

    // A printer that takes no byte for `stallLimit` is asked about.
    void startWith(const std::string& lpt1, std::chrono::milliseconds stallLimit = 300ms) {
        writeFile("morvanta.ini", "lpt1=" + lpt1 + "\ncol_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
        program.emplace(window, std::nullopt, stallLimit);
        program->start();
        window.lines.assign(LongLineCount, LongLine);
    }
};

TEST_F(PrinterJob, WhileThePrinterWaitsTheWindowRunsAndCancelKeepsWhatWasSent) {
    PausedFifo printer(dir.file("printer"));
    startWith(printer.path(), PrinterPort::DefaultStallLimit);
    int turnsWhileFull = 0;
    window.duringProgress = [&](JobEvents& events) {
        if (printer.full() && ++turnsWhileFull == 10) {
            events.cancel();
        }
    };
    program->print();
    const std::string sent = printer.drainUntilClosed();

    const std::string whole = plainPrint(LongLine, LongLineCount, LongPageLines);
    EXPECT_GE(turnsWhileFull, 10);
    EXPECT_FALSE(sent.empty());
    EXPECT_LT(sent.size(), whole.size());
    EXPECT_TRUE(isPrefix(sent, whole));
    ASSERT_FALSE(window.progressShown.empty());
    EXPECT_EQ(window.progressShown.back(), progressAt(sent.size(), LongLine.size(), LongPageLines));
    EXPECT_EQ(window.progressWindows, 1);
    EXPECT_EQ(window.stallQuestions, 0);
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.offThreadCalls, 0);
}

TEST_F(PrinterJob, AStalledPrinterIsAskedAboutUntilCancel) {
    PausedFifo printer(dir.file("printer"));
    startWith(printer.path());
    window.answerStall = [&] { return window.stallQuestions < 2; };
    program->print();
    const std::string sent = printer.drainUntilClosed();

    EXPECT_EQ(window.stallQuestions, 2);
    EXPECT_TRUE(isPrefix(sent, plainPrint(LongLine, LongLineCount, LongPageLines)));
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.offThreadCalls, 0);
}

TEST_F(PrinterJob, RetryOnceThePrinterTakesBytesAgainPrintsEverything) {
    PausedFifo printer(dir.file("printer"));
    startWith(printer.path());
    std::future<std::string> sent;
    window.answerStall = [&] {
        sent = std::async(std::launch::async, [&] { return printer.drainUntilClosed(); });
        return true;
    };
    window.answerPage = [] { return PageAnswer::yes; };
    program->print();

    ASSERT_TRUE(sent.valid());
    EXPECT_EQ(sent.get(), plainPrint(LongLine, LongLineCount, LongPageLines));
    EXPECT_EQ(window.stallQuestions, 1);
    EXPECT_EQ(window.pageQuestions, LongLineCount / LongPageLines);
    EXPECT_TRUE(window.errors.empty());
}

// The pitch is the printer's only once it took the byte.
TEST_F(PrinterJob, ACancelledPitchCommandLeavesThePitch) {
    PausedFifo printer(dir.file("printer"));
    startWith(printer.path());
    const int filler = ::open(printer.path().c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_NE(filler, -1);
    const std::string block(4096, '-');
    while (::write(filler, block.data(), 1) == 1) {
    }
    program->choosePitch(Pitch::condensed);
    ::close(filler);

    EXPECT_EQ(window.stallQuestions, 1);
    EXPECT_EQ(window.wrappedAt, std::vector<std::int32_t>{80});
    EXPECT_EQ(window.editor, 567);
    EXPECT_TRUE(window.errors.empty());
    const std::string sent = printer.drainUntilClosed();
    EXPECT_EQ(sent.find_first_not_of('-'), std::string::npos);
}

// With the file size limit (ulimit -f) below the print, the write fails
// with the error box and the program goes on, not ended by SIGXFSZ.
TEST_F(PrinterJob, APrintPastTheFileSizeLimitShowsTheErrorBox) {
    const std::string file = dir.file("printer.out");
    startWith(file);
    {
        FileSizeLimit limit(10000);
        program->print();
    }

    ASSERT_EQ(window.errors.size(), 1u);
    const std::u16string& error = window.errors.front();
    EXPECT_NE(error.find(u"ulimit -f"), std::u16string::npos) << std::string(error.begin(), error.end());
    const std::string sent = readFile(file);
    EXPECT_EQ(sent.size(), 10000u);
    EXPECT_TRUE(isPrefix(sent, plainPrint(LongLine, LongLineCount, LongPageLines)));
}

std::vector<std::string> openDescriptors() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        names.push_back(entry.path().filename().string() + " " +
                        std::filesystem::read_symlink(entry.path()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The command's thread opens the route apart from the window's open files:
// however the command ends, the program's own files are as they were, and
// the printer's is not among them.
TEST_F(PrinterJob, WhateverTheEndThePrintLeavesTheProgramsFilesAsTheyWere) {
    const std::string file = dir.file("printer.out");
    startWith(file);
    const int kept = ::open(file.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_NE(kept, -1);
    const std::vector<std::string> before = openDescriptors();
    program->print();
    EXPECT_EQ(openDescriptors(), before) << "printed";
    EXPECT_EQ(readFile(file), plainPrint(LongLine, LongLineCount, LongPageLines));
    {
        FileSizeLimit limit(10000);
        program->print();
    }
    EXPECT_EQ(openDescriptors(), before) << "failed";
    window.duringProgress = [](JobEvents& events) { events.cancel(); };
    program->print();
    EXPECT_EQ(openDescriptors(), before) << "cancelled";
    EXPECT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(::close(kept), 0);
}

}  // namespace
}  // namespace morvanta::test
