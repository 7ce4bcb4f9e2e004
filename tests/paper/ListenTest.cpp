// morvanta-paper --listen on a real FIFO that the real print commands write
// through the printer port, as a user without a printer runs it.
#include "PaperCommand.h"
#include "PaperSupport.h"
#include "PngReader.h"

#include "paper/PagePicture.h"
#include "printer/Lpt1.h"
#include "printer/PrintDocument.h"
#include "printer/ServiceCommands.h"
#include "settings/SettingsReader.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace morvanta {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls every 10 ms. The condition is tried before the clock is read, so one that already holds
// succeeds whatever the timeout, and one that blocks is not cut short.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A writer that opens without waiting gets in only once there is a reader.
bool hasReader(const std::string& fifo) {
    // A FIFO without a reader refuses with ENXIO and a missing file with ENOENT. Both count as no
    // reader, so a test may ask before the listener has made its FIFO.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// Compares pixels with a fresh drawing at the default resolution, since the listener is given
// none. A missing or cut-short file makes readPng throw and gives false, so this can be polled.
bool showsPage(const std::string& file, const paper::Page& page) {
    try {
        return test::readPng(file).pixels == paper::drawPage(page, {}).pixels;
    } catch (const std::exception&) {
        return false;
    }
}

class Listening : public testing::Test {
protected:
    test::TempDir dir;
    std::string fifo = dir.file("lpt1");
    std::string page(int number) const { return dir.file("page-" + std::to_string(number) + ".png"); }

    // Declared after dir and fifo, which its arguments use. Being last it is also destroyed first,
    // so the process is killed before the folder's destructor runs.
    test::PaperCommand listener{{"--listen", fifo, "--png", dir.file("page-%d.png")}};
};

TEST_F(Listening, ShowsEachPageWhileTheProgramAsksAboutTheNextAcrossTwoCommands) {
    ASSERT_TRUE(eventually([&] { return hasReader(fifo); }));

    // The program's settings send "lpt1" to the FIFO.
    Settings settings;
    // Five lines at row_nr=3 fill page 1 and leave two on page 2, where the download test of the
    // second command adds the third.
    applySettingsText("col_nr=80\r\ncol_cn=136\r\nrow_nr=3\r\nrow_cn=5\r\npix_pc=7\r\nlpt1=" + fifo + "\r\n", settings);
    const LayoutSettings& layout = settings.layout;
    test::FakeWindow window;
    window.lines = {"Pierwsza strona: \xBF\xF3\xB3w", "\tdwa", "trzy", "Druga: \xB9", "pi\xEA\xE6"};
    bool firstPageShownAtQuestion = false;
    bool secondPageAbsentAtQuestion = false;
    // Called from inside printDocument, which waits for the answer. Page 1 must therefore come out
    // from what has been sent so far, and page 2, whose lines are still unsent, must not exist
    // yet.
    window.answerPage = [&] {
        firstPageShownAtQuestion = eventually([&] { return fs::exists(page(1)); });
        secondPageAbsentAtQuestion = !fs::exists(page(2));
        return PageAnswer::yes;
    };

    PrinterPort port(lpt1Device(settings));
    printDocument(port, window, layout, false);
    EXPECT_TRUE(firstPageShownAtQuestion);
    EXPECT_TRUE(secondPageAbsentAtQuestion);
    sendDownloadTest(port);

    // The same two commands into a file give the pages to expect.
    test::FilePrinter file;
    window.answerPage = [] { return PageAnswer::yes; };
    printDocument(file.port, window, layout, false);
    std::string stream = file.printed();
    sendDownloadTest(file.port);
    stream += file.printed();
    test::Paper expected = test::printOnPaper(stream);
    ASSERT_EQ(expected.pages.size(), 2u);
    EXPECT_EQ(expected.pages[1].text(), (std::vector<std::string>{"Druga: ą", "pięć", "!\uFFFD\uFFFD\uFFFD!"}));

    EXPECT_TRUE(showsPage(page(1), expected.pages[0]));
    EXPECT_TRUE(eventually([&] { return showsPage(page(2), expected.pages[1]); }));

    listener.signal(SIGTERM);
    EXPECT_EQ(listener.waitForExit(10s), 0);
    EXPECT_TRUE(showsPage(page(1), expected.pages[0]));
    EXPECT_TRUE(showsPage(page(2), expected.pages[1]));
    EXPECT_FALSE(fs::exists(page(3)));
    EXPECT_FALSE(fs::exists(page(2) + ".part"));
}

// The printer port refuses a FIFO without a reader at once, so the
// listener must never be without one, even between two writers.
TEST_F(Listening, EveryWriterFindsAReader) {
    ASSERT_TRUE(eventually([&] { return hasReader(fifo); }));
    // A reader gone under an open writer fails its write instead of ending
    // the test.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    // Writers come at every moment of the listener's turn from one read end
    // to the next.
    int refused = 0;
    int lost = 0;
    for (int writer = 0; writer < 8000; ++writer) {
        // The pause runs from 0 to 96 microseconds and starts over: writer 96 waits 96, writer 97
        // waits 0, writer 200 waits 6.
        std::this_thread::sleep_for(std::chrono::microseconds(writer % 97));
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) {
            ++refused;
            continue;
        }
        // A failed write gives -1 and adds 1 to lost, whether the reader has gone or the pipe is
        // full.
        lost += ::write(fd, "\r", 1) != 1;
        ::close(fd);
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(lost, 0);
}

TEST_F(Listening, StopsCleanlyOnCtrlCWithTheFifoInPlace) {
    ASSERT_TRUE(eventually([&] { return hasReader(fifo); }));
    struct stat kind;
    // The test itself makes no FIFO, so finding one here shows that the listener created it.
    ASSERT_EQ(::stat(fifo.c_str(), &kind), 0);
    EXPECT_TRUE(S_ISFIFO(kind.st_mode));

    listener.signal(SIGINT);
    EXPECT_EQ(listener.waitForExit(10s), 0);
    EXPECT_EQ(listener.reports(), "");
}

TEST(ListenOn, APageThatCannotBeWrittenIsReportedAndTheNextPrintStillArrives) {
    test::TempDir dir;
    const std::string fifo = dir.file("lpt1");
    // The folder has to exist at the start, as a listener without it exits with 2. It is taken
    // away once the FIFO has a reader, which is after that check.
    fs::create_directory(dir.file("out"));
    test::PaperCommand listener({"--listen", fifo, "--png", dir.file("out/page-%d.png")});
    ASSERT_TRUE(eventually([&] { return hasReader(fifo); }));
    fs::remove(dir.file("out"));

    test::FakeWindow window;
    window.lines = {"pierwszy"};
    PrinterPort port(fifo);
    printDocument(port, window, LayoutSettings{80, 136, 1, 1, 7}, false);
    // The report must be seen before the folder returns, or page 1 could still be written into it.
    ASSERT_TRUE(eventually([&] { return listener.reports().find("cannot write") != std::string::npos; }));

    fs::create_directory(dir.file("out"));
    window.lines = {"drugi"};
    printDocument(port, window, LayoutSettings{80, 136, 1, 1, 7}, false);
    // A page that failed keeps its number, so the second print becomes page-2.png and page 1 is
    // not tried again.
    EXPECT_TRUE(eventually([&] { return fs::exists(dir.file("out/page-2.png")); }));
    EXPECT_FALSE(fs::exists(dir.file("out/page-1.png")));
    listener.signal(SIGTERM);
    EXPECT_EQ(listener.waitForExit(10s), 0);
    EXPECT_EQ(listener.reports(), "morvanta-paper: cannot write " + dir.file("out/page-1.png") + ": " +
                                      std::strerror(ENOENT) + "\n");
}

class StopWhileBytesKeepComing : public testing::TestWithParam<int> {};

// A print that never ends, a page every two lines: the stop waits for the
// page being written and no longer.
TEST_P(StopWhileBytesKeepComing, EndsTheListenerWithEveryPageWhole) {
    test::TempDir dir;
    const std::string fifo = dir.file("lpt1");
    test::PaperCommand listener({"--listen", fifo, "--png", dir.file("page-%d.png"), "--page-lines", "2"});
    ASSERT_TRUE(eventually([&] { return hasReader(fifo); }));
    // Set after the listener has been started, since a signal that is ignored stays ignored in a
    // spawned program. The writer's last write then fails with EPIPE instead of killing the test.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);

    std::atomic<long long> written = 0;
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        const std::string lines = "Zolw\r  / \r\nala\r\n";
        while (fd >= 0 && ::write(fd, lines.data(), lines.size()) > 0) {
            written += static_cast<long long>(lines.size());
        }
        if (fd >= 0) {
            ::close(fd);
        }
    });
    ASSERT_TRUE(eventually([&] { return fs::exists(dir.file("page-3.png")); }));

    listener.signal(GetParam());
    // Kept from this wait alone: if the 20 seconds run out it stays empty, and the check for 0
    // fails even though the listener is then killed.
    const std::optional<int> status = listener.waitForExit(20s);
    if (!status) {
        // The writer ends only once its reader has gone.
        listener.signal(SIGKILL);
        listener.waitForExit(5s);
    }
    writer.join();
    ::sigaction(SIGPIPE, &previous, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_GT(written.load(), 0);
    // At six lines and 216 pixels an inch, two lines are 2 * 216 / 6 = 72 pixels high. readPng
    // throws on a truncated file, and a leftover that is neither a PNG nor the FIFO fails the
    // other branch.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().extension() == ".png") {
            EXPECT_EQ(test::readPng(entry.path().string()).height, 2 * 216 / 6) << entry.path();
        } else {
            EXPECT_EQ(entry.path(), fifo);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, StopWhileBytesKeepComing, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& signal) {
                             // googletest rejects two equal names, so a further signal in the list
                             // needs a name of its own here.
                             return std::string(signal.param == SIGTERM ? "Sigterm" : "CtrlC");
                         });

TEST(ListenOn, AMissingFolderForTheFifoExitsWithTwoAtOnce) {
    test::TempDir dir;
    const std::string fifo = dir.file("none/lpt1");
    test::Finished run = test::runPaper({"--listen", fifo, "--png", dir.file("page-%d.png")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.reports, "morvanta-paper: cannot listen on " + fifo + ": no folder " + dir.file("none") + "\n");
}

TEST(ListenOn, SomethingOtherThanAFifoExitsWithTwo) {
    test::TempDir dir;
    test::writeFile(dir.file("lpt1"), "");
    test::Finished run = test::runPaper({"--listen", dir.file("lpt1"), "--png", dir.file("page-%d.png")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.reports, "morvanta-paper: " + dir.file("lpt1") + " is not a FIFO\n");
}

TEST(ListenOn, AMissingFolderForThePagesExitsWithTwoBeforeAnyPrint) {
    test::TempDir dir;
    const std::string pages = dir.file("out/page-%d.png");
    test::Finished run = test::runPaper({"--listen", dir.file("lpt1"), "--png", pages});
    EXPECT_EQ(run.status, 2);
    // The check puts page number 1 into the pattern. That the FIFO does not exist afterwards shows
    // that the page folder is checked before the FIFO is made.
    EXPECT_EQ(run.reports, "morvanta-paper: cannot write " + dir.file("out/page-1.png") + ": no folder " +
                               dir.file("out") + "\n");
    EXPECT_FALSE(fs::exists(dir.file("lpt1")));
}

}  // namespace
}  // namespace morvanta
