// The CUPS route against a scheduler of the test's own, started by
// with-cupsd, whose raw queues send each job to a network printer that the
// test listens as.
#include "printer/PrintDocument.h"
#include "printer/routes/PrinterRoute.h"
#include "support/CancellingWatch.h"
#include "support/CupsJobs.h"
#include "support/FakeWindow.h"
#include "support/PageByPage.h"
#include "support/RouteFailure.h"
#include "support/TcpPrinter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <string>
#include <vector>

namespace morvanta {
namespace {

using namespace std::chrono_literals;

class CupsRoute : public testing::Test, protected test::CupsdQueues {
protected:
    void TearDown() override { EXPECT_TRUE(test::waitUntilJobsAreOver(queue)); }

    static void run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }
};

TEST_F(CupsRoute, PolishDocumentArrivesWholeAndEachPageBeforeItsQuestion) {
    PrinterPort port("printer:" + queue);
    test::expectPolishDocumentPageByPage(port, printer);
    // A job a page, and one for each pitch command.
    EXPECT_TRUE(printer.waitForConnections(8));
}

TEST_F(CupsRoute, StoppedQueueIsRefusedAtOnce) {
    PrinterPort port("printer:" + stoppedQueue);
    auto failure = test::printFailure(port, "abc\r\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 21);
    EXPECT_EQ(failure->message, "I/O error 21");
    EXPECT_EQ(failure->detail, "printer:" + stoppedQueue + ": the printer is stopped or paused; start it (cupsenable " +
                                   stoppedQueue + ") or resume it in the system's printer settings.");
    EXPECT_LT(failure->took, 5s);
}

TEST_F(CupsRoute, QueueStoppedWhilePrintingEndsTheCommandAtTheNextPage) {
    PrinterPort port("printer:" + queue);
    test::FakeWindow window;
    window.lines = {"1", "2", "3"};
    window.answerPage = [&] {
        EXPECT_TRUE(printer.waitUntil([](const std::string& r) { return r == "1\r\n\f"; })) << printer.received();
        run("cupsdisable " + queue);
        return PageAnswer::yes;
    };
    auto failure = test::failureOf([&] { printDocument(port, window, LayoutSettings{80, 136, 1, 1, 7}, false); });
    run("cupsenable " + queue);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 21);
    EXPECT_EQ(window.pageQuestions, 1);
}

// A user who cancels as the print reaches line `line` of the first page,
// before any byte of that line went.
class CancelAtLine : public PortWatch {
public:
    struct Cancelled {};

    explicit CancelAtLine(int line) : line_(line) {}

    void check() override {
        if (reached_) {
            throw Cancelled{};
        }
    }
    void waited() override {}
    void stalled() override { throw Cancelled{}; }
    void printing(int page, int line) override { reached_ = reached_ || (page == 1 && line == line_); }

private:
    int line_;
    bool reached_ = false;
};

// What was sent stays sent, as on any printer: a page cancelled halfway is
// finished as a job with what it held, and nothing after the cancel goes.
TEST_F(CupsRoute, APageCancelledHalfwayPrintsWhatItHeld) {
    test::FakeWindow window;
    window.lines = {"1", "2", "3"};
    CancelAtLine watch(2);
    {
        PrinterPort port("printer:" + queue);
        port.setWatch(&watch);
        EXPECT_THROW(printDocument(port, window, LayoutSettings{80, 136, 3, 3, 7}, false), CancelAtLine::Cancelled);
    }
    EXPECT_TRUE(printer.waitForConnections(1));
    EXPECT_TRUE(printer.waitUntil([](const std::string& r) { return r == "1\r\n"; })) << printer.received();
    EXPECT_EQ(window.pageQuestions, 0);
}

// A user who cancels at line 3 of the first page just as the scheduler
// hangs (stopped, and let go again at the end). By then the first two lines
// have filled the port's buffer, so the page's job has begun.
class HangAndCancelAtLine3 : public CancelAtLine {
public:
    HangAndCancelAtLine3() : CancelAtLine(3), scheduler_(std::stoi(test::fromCupsd("MORVANTA_CUPSD_PID"))) {}
    HangAndCancelAtLine3(const HangAndCancelAtLine3&) = delete;
    HangAndCancelAtLine3& operator=(const HangAndCancelAtLine3&) = delete;
    ~HangAndCancelAtLine3() override { kill(scheduler_, SIGCONT); }

    void printing(int page, int line) override {
        if (page == 1 && line == 3) {
            kill(scheduler_, SIGSTOP);
        }
        CancelAtLine::printing(page, line);
    }

private:
    pid_t scheduler_;
};

// The job a cancelled command leaves open is finished, but a scheduler that
// hangs cannot hold the command for the whole of its answer limit.
TEST_F(CupsRoute, ACancelEndsSoonWhenTheSchedulerHangsInAJob) {
    test::FakeWindow window;
    window.lines = {std::string(80, 'a'), std::string(80, 'b'), "c"};
    HangAndCancelAtLine3 watch;
    const auto start = std::chrono::steady_clock::now();
    {
        PrinterPort port("printer:" + queue);
        port.setWatch(&watch);
        EXPECT_THROW(printDocument(port, window, LayoutSettings{80, 136, 3, 3, 7}, false), CancelAtLine::Cancelled);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(CupsRoute, UnknownPrinterNamesThePrintersThereAre) {
    PrinterPort port("printer:no-such-printer");
    auto failure = test::printFailure(port, "abc\r\n");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, io_code::FileNotFound);
    EXPECT_EQ(failure->message, "File not found");
    EXPECT_EQ(failure->detail, "printer:no-such-printer: unknown printer: no printer has this name; the printers here "
                               "are " +
                                   queue + ", " + stoppedQueue + ".");
    EXPECT_LT(failure->took, 5s);
}

TEST_F(CupsRoute, SchedulerThatIsNotRunningIsSaidSo) {
    const std::string server = test::fromCupsd("CUPS_SERVER");
    cupsSetServer("127.0.0.1:1");
    PrinterPort port("printer:" + queue);
    auto failure = test::printFailure(port, "abc\r\n");
    cupsSetServer(server.c_str());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 1000 + ECONNREFUSED);
    EXPECT_EQ(failure->detail, "printer:" + queue + ": the printing system (CUPS) does not answer at 127.0.0.1:1; "
                                                      "start it (sudo systemctl start cups).");
    EXPECT_LT(failure->took, 5s);
}

// A scheduler that takes the connection and never answers, as one that
// hangs: the command can be cancelled while it waits for an answer, and the
// chooser's list, asked for on the UI thread, comes back soon, empty.
class SchedulerThatNeverAnswers : public CupsRoute {
protected:
    SchedulerThatNeverAnswers() { cupsSetServer(("127.0.0.1:" + std::to_string(silent.port())).c_str()); }
    ~SchedulerThatNeverAnswers() override { cupsSetServer(test::fromCupsd("CUPS_SERVER").c_str()); }

    test::TcpPrinter silent{0, test::TcpPrinter::Reads::never};
};

TEST_F(SchedulerThatNeverAnswers, CancelEndsTheWaitForItsAnswer) {
    PrinterPort port("printer:" + queue);
    const auto took = test::openUntilCancelled(port, 3);
    EXPECT_GE(took, 200ms) << "did not wait for the scheduler at all";
    EXPECT_LT(took, 5s);
    EXPECT_TRUE(silent.waitForConnections(1));
}

TEST_F(SchedulerThatNeverAnswers, ThePrinterListComesBackEmptyWithinSeconds) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(systemPrinterNames(), std::vector<std::string>{});
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(silent.waitForConnections(1));
}

// A scheduler whose computer takes no connection, as one switched off: the
// connection itself is waited for, and a cancel ends that wait too.
class SchedulerThatTakesNoConnection : public CupsRoute {
protected:
    SchedulerThatTakesNoConnection() { cupsSetServer(unanswering.address().c_str()); }
    ~SchedulerThatTakesNoConnection() override { cupsSetServer(test::fromCupsd("CUPS_SERVER").c_str()); }

    test::UnansweringPrinter unanswering;
};

TEST_F(SchedulerThatTakesNoConnection, CancelEndsTheWaitForTheConnection) {
    PrinterPort port("printer:" + queue);
    const auto took = test::openUntilCancelled(port, 3);
    EXPECT_GE(took, 200ms) << "did not wait for the connection at all";
    EXPECT_LT(took, 5s);
}

}  // namespace
}  // namespace morvanta
