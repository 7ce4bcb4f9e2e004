// A CUPS scheduler that hangs in the middle of a print (the one with-cupsd
// started, stopped with SIGSTOP and let go again by each test): the user is
// asked about it at the port's stall limit, as about any printer that takes
// nothing, waits again on Retry and ends the command on Cancel.
#include "printer/PrintDocument.h"
#include "program/Program.h"
#include "support/CupsJobs.h"
#include "support/FakeWindow.h"
#include "support/LongPrint.h"
#include "support/PageByPage.h"
#include "support/RouteFailure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Short, so that each test waits it a few times; long enough that a busy
// machine's scheduler still answers within it.
constexpr std::chrono::milliseconds StallLimit = 3s;
// How much later than the stall limit the question may come.
constexpr auto Slack = 10s;

// The scheduler of with-cupsd, which a test stops as one that hangs; it is
// always let go again at the end.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler() { resume(); }

    void freeze() {
        ::kill(pid_, SIGSTOP);
        frozen_ = true;
    }
    void resume() {
        ::kill(pid_, SIGCONT);
        frozen_ = false;
    }
    bool frozen() const { return frozen_; }

private:
    pid_t pid_ = std::stoi(fromCupsd("MORVANTA_CUPSD_PID"));
    bool frozen_ = false;
};

// How long each stall question took to come, from the freeze for the first
// and from the answer before it for the others.
struct StallQuestions {
    std::vector<Clock::duration> waited;
    Clock::time_point waitingSince{};

    void freeze(Scheduler& scheduler) {
        scheduler.freeze();
        waitingSince = Clock::now();
    }
    void asked() { waited.push_back(Clock::now() - waitingSince); }
    void answered() { waitingSince = Clock::now(); }
    // The question is overdue: the test ends the command rather than wait
    // for ever on a scheduler nobody asks about.
    bool overdue(const Scheduler& scheduler) const {
        return scheduler.frozen() && Clock::now() - waitingSince > StallLimit + Slack;
    }

    void expectEachAfterTheLimit() const {
        for (Clock::duration each : waited) {
            EXPECT_GE(each, StallLimit) << "asked before the scheduler stalled for the limit";
            EXPECT_LT(each, StallLimit + Slack);
        }
    }
};

// A user who freezes the scheduler as the print reaches line `line` of
// page `page` and answers the stall questions: Retry until the `resumeAt`-th,
// at which the scheduler is let go and the answer is Retry too; Cancel from
// `cancelAt` on.
class FreezingUser : public PortWatch {
public:
    struct Cancelled {};
    struct NeverAsked {};

    FreezingUser(int page, int line, int resumeAt, int cancelAt)
        : page_(page), line_(line), resumeAt_(resumeAt), cancelAt_(cancelAt) {}

    void check() override {
        if (questions.overdue(scheduler)) {
            throw NeverAsked{};
        }
    }
    void waited() override {}
    void stalled() override {
        questions.asked();
        const int question = static_cast<int>(questions.waited.size());
        if (question == resumeAt_) {
            scheduler.resume();
        }
        questions.answered();
        if (question >= cancelAt_) {
            throw Cancelled{};
        }
    }
    void printing(int page, int line) override {
        if (page == page_ && line == line_) {
            questions.freeze(scheduler);
        }
    }

    Scheduler scheduler;
    StallQuestions questions;

private:
    int page_;
    int line_;
    int resumeAt_;
    int cancelAt_;
};

class CupsSchedulerStall : public testing::Test, protected CupsdQueues {
protected:
    void TearDown() override { EXPECT_TRUE(waitUntilJobsAreOver(queue)); }
};

// Pages large enough that the scheduler's and the system's buffers fill
// long before a frozen page ends: a write then takes no byte.
constexpr int BigPageLines = 100000;
constexpr int Never = 1000;

struct FreezeCase {
    const char* name;
    int page;
    int line;

    friend void PrintTo(const FreezeCase& each, std::ostream* out) { *out << each.name; }
};

class FreezeWhere : public CupsSchedulerStall, public testing::WithParamInterface<FreezeCase> {};

// Frozen halfway through a page, the page's writes wait; frozen as the
// second page begins, its job's start waits for an answer. Either way the
// user is asked at the limit, again after Retry, and once the scheduler
// goes on the print arrives whole.
TEST_P(FreezeWhere, RetryAsksAgainAndOnceTheSchedulerGoesOnThePrintArrivesWhole) {
    test::FakeWindow window;
    window.lines.assign(BigPageLines + 3, LongLine);
    FreezingUser user(GetParam().page, GetParam().line, 2, Never);
    {
        PrinterPort port("printer:" + queue, StallLimit);
        port.setWatch(&user);
        printDocument(port, window, LayoutSettings{80, 136, BigPageLines, BigPageLines, 7}, false);
    }
    EXPECT_EQ(user.questions.waited.size(), 2u);
    user.questions.expectEachAfterTheLimit();
    const std::string whole = plainPrint(LongLine, BigPageLines + 3, BigPageLines);
    EXPECT_TRUE(printer.waitUntil([&](const std::string& r) { return r.size() >= whole.size(); }, 60s));
    EXPECT_TRUE(printer.received() == whole) << printer.received().size() << " bytes of " << whole.size();
}

INSTANTIATE_TEST_SUITE_P(Scheduler, FreezeWhere,
                         testing::Values(FreezeCase{"HalfwayThroughAPage", 1, 1000},
                                         FreezeCase{"AsTheSecondPageBegins", 2, 1}),
                         [](const auto& each) { return std::string(each.param.name); });

// Without a watch nobody is asked: the write fails at the stall limit, and
// what libcups could not send is no print reported done.
TEST_F(CupsSchedulerStall, AnUnwatchedWriteFailsAtTheStallLimit) {
    Scheduler scheduler;
    PrinterPort port("printer:" + queue, StallLimit);
    auto failure = failureOf([&] {
        port.open();
        port.writeBytes("a page begins\r\n");
        scheduler.freeze();
        port.writeBytes(plainPrint(LongLine, BigPageLines, BigPageLines));
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, 29);
    EXPECT_EQ(failure->message, "I/O error 29");
    EXPECT_EQ(failure->detail, "printer:" + queue + ": timed out: the printing system took no byte for 3 seconds.");
    EXPECT_GE(failure->took, StallLimit);
    EXPECT_LT(failure->took, StallLimit + Slack);
}

// After a Cancel a print that follows arrives; of the cancelled one the
// printer has at most what went before the scheduler froze.
void expectNextPrintArrives(const std::string& queue, TcpPrinter& printer, const std::string& cancelledPrint) {
    const std::string next = plainPrint("next", 3, 60);
    {
        test::FakeWindow window;
        window.lines.assign(3, "next");
        PrinterPort port("printer:" + queue, StallLimit);
        printDocument(port, window, LayoutSettings{80, 136, 60, 60, 7}, false);
    }
    ASSERT_TRUE(printer.waitUntil([&](const std::string& r) { return r.ends_with(next); }, 60s))
        << printer.received().size() << " bytes";
    const std::string received = printer.received();
    const std::string before = received.substr(0, received.size() - next.size());
    EXPECT_TRUE(isPrefix(before, cancelledPrint))
        << before.size() << " bytes before it, beginning " << before.substr(0, 80);
}

// A page whose writes wait on the frozen scheduler is given up on Cancel:
// the job left open is finished within its 2 seconds, and nothing more goes.
TEST_F(CupsSchedulerStall, CancelHalfwayThroughAPageEndsTheCommandSoon) {
    test::FakeWindow window;
    window.lines.assign(BigPageLines, LongLine);
    FreezingUser user(1, 1000, Never, 1);
    {
        PrinterPort port("printer:" + queue, StallLimit);
        port.setWatch(&user);
        EXPECT_THROW(printDocument(port, window, LayoutSettings{80, 136, BigPageLines, BigPageLines, 7}, false),
                     FreezingUser::Cancelled);
    }
    const auto afterCancel = Clock::now() - user.questions.waitingSince;
    EXPECT_LT(afterCancel, 5s);
    EXPECT_EQ(user.questions.waited.size(), 1u);
    user.questions.expectEachAfterTheLimit();
    user.scheduler.resume();
    expectNextPrintArrives(queue, printer, plainPrint(LongLine, BigPageLines, BigPageLines));
}

// The program's own print command: the question comes over the progress
// window on the window's thread, Cancel ends the command without an error,
// and the program prints on.
TEST_F(CupsSchedulerStall, TheProgramAsksOnItsWindowAndGoesOnAfterCancel) {
    TempDir dir;
    CurrentDirectory here{dir.path()};
    writeFile("morvanta.ini", "lpt1=printer:" + queue + "\ncol_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=3\npix_pc=7\n");
    FakeWindow window;
    Program program(window, std::nullopt, StallLimit);
    program.start();
    window.lines = {"1", "2", "3", "4", "5", "6"};
    Scheduler scheduler;
    StallQuestions questions;
    window.answerPage = [&] {
        questions.freeze(scheduler);
        return PageAnswer::yes;
    };
    window.answerStall = [&] {
        questions.asked();
        questions.answered();
        return false;
    };
    bool overdue = false;
    window.duringProgress = [&](JobEvents& events) {
        if (questions.overdue(scheduler)) {
            overdue = true;
            events.cancel();
        }
    };
    program.print();
    const auto afterCancel = Clock::now() - questions.waitingSince;

    EXPECT_FALSE(overdue) << "never asked about the scheduler";

    EXPECT_LT(afterCancel, 5s);
    EXPECT_EQ(window.pageQuestions, 1);
    EXPECT_EQ(window.stallQuestions, 1);
    questions.expectEachAfterTheLimit();
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.offThreadCalls, 0);
    scheduler.resume();

    const std::string firstPage = "1\r\n2\r\n3\r\n\f";
    window.answerPage = [] { return PageAnswer::yes; };
    program.print();
    const std::string whole = firstPage + "1\r\n2\r\n3\r\n\f4\r\n5\r\n6\r\n\f";
    EXPECT_TRUE(printer.waitUntil([&](const std::string& r) { return r == whole; }, 60s)) << printer.received();
    EXPECT_EQ(window.stallQuestions, 1);
    EXPECT_TRUE(window.errors.empty());
}

}  // namespace
}  // namespace morvanta::test
