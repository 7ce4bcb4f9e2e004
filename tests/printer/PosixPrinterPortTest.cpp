// The printer port on POSIX systems, against a FIFO, a pseudo-terminal, a
// socket and file systems that refuse a write.
#include "printer/IoError.h"
#include "printer/PrintDocument.h"
#include "printer/ServiceCommands.h"
#include "printer/ControlCodes.h"
#include "support/Bytes.h"
#include "text/Cp1250.h"
#include "support/FakeWindow.h"
#include "support/FifoReader.h"
#include "support/OpenFailure.h"
#include "support/TempDir.h"
#include "support/WriteCallsMade.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <thread>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

namespace morvanta {
namespace {

using test::FakeWindow;
using test::FifoReader;
using test::openFailureCode;

TEST(PosixPrinterPort, PathTheSystemRefusesForWritingIsAccessDenied) {
    // sysfs takes no new files, not even from root.
    if (!std::filesystem::is_directory("/sys/kernel")) {
        GTEST_SKIP() << "no sysfs here";
    }
    EXPECT_EQ(openFailureCode("/sys/morvanta-lpt1"), io_code::AccessDenied);
}

TEST(PosixPrinterPort, MissingDeviceIsNotFoundAndNeverMadeAFile) {
    const std::string missing = "/dev/morvanta-no-such-lpt";
    ASSERT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(openFailureCode(missing), io_code::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(PosixPrinterPort, DeviceIsWrittenAsItIs) {
    PrinterPort port("/dev/null");
    port.open();
    port.writeBytes("gone");
    port.close();
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// The port's buffer holds 128 bytes and is emptied at the end of every
// operation: a longer string goes in writes of 128, an empty one in none.
TEST(PosixPrinterPort, EachOperationIsHandedOverInWritesOfItsBuffer) {
    if (test::writeCallsMade() < 0) {
        GTEST_SKIP() << "no count of this process's own write calls here";
    }
    const struct {
        std::size_t bytes;
        long long writes;
    } operations[] = {{0, 0}, {1, 1}, {80, 1}, {128, 1}, {129, 2}, {256, 2}, {300, 3}};
    PrinterPort port("/dev/null");
    port.open();
    for (const auto& operation : operations) {
        const long long before = test::writeCallsMade();
        port.writeBytes(std::string(operation.bytes, 'x'));
        EXPECT_EQ(test::writeCallsMade() - before, operation.writes) << operation.bytes << " bytes";
    }
    long long before = test::writeCallsMade();
    port.writeByte('\r');
    EXPECT_EQ(test::writeCallsMade() - before, 1);
    // Each of several operations in one call is whole on its own.
    before = test::writeCallsMade();
    port.writeEach({"abc", "", "\r", std::string(200, 'y')});
    EXPECT_EQ(test::writeCallsMade() - before, 4);
    port.close();
}

TEST(PosixPrinterPort, OverlongNameIsInvalid) {
    test::TempDir dir;
    EXPECT_EQ(openFailureCode(dir.file(std::string(300, 'n'))), io_code::InvalidFilename);
}

TEST(PosixPrinterPort, ErrorWithoutWindowsEquivalentNeverReadsAsATableMessage) {
    // Opening a socket's name fails with ENXIO, which is 6 on Linux.
    test::TempDir dir;
    std::string name = dir.file("socket");
    int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    PrinterPort port(name);
    try {
        port.open();
        FAIL() << "opened a socket";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), io_code::PosixErrorBase + ENXIO);
        EXPECT_EQ(error.what(), "I/O error " + std::to_string(io_code::PosixErrorBase + ENXIO));
    }
    ::close(listener);
}

bool endsWithFormFeed(const std::string& bytes) { return !bytes.empty() && bytes.back() == '\f'; }

TEST(PosixPrinterPort, PageReachesTheReaderBeforeTheQuestion) {
    test::TempDir dir;
    FifoReader printer(dir.file("lpt1"));
    PrinterPort port(printer.path());
    FakeWindow window;
    window.lines = {"\xA3\xF3\x64\x9F", "abc", "x"};
    std::vector<std::string> receivedAtQuestion;
    window.answerPage = [&] {
        printer.waitUntil(endsWithFormFeed, std::chrono::seconds(5));
        receivedAtQuestion.push_back(printer.received());
        return PageAnswer::yes;
    };
    printDocument(port, window, {0, 0, 2, 0, 0}, false);
    EXPECT_EQ(receivedAtQuestion, std::vector<std::string>{"Lodz\r-` `\r\nabc\r\n\f"});
    EXPECT_EQ(printer.all(), "Lodz\r-` `\r\nabc\r\n\fx\r\n");
}

TEST(PosixPrinterPort, ReaderSlowerThanThePortGetsEveryByte) {
    // Far more than a pipe holds, so the port must wait for the reader.
    std::string document;
    while (document.size() < 1024 * 1024) {
        document += test::everyByteExcept();
    }
    test::TempDir dir;
    const std::string fifo = dir.file("lpt1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto printing = std::async(std::launch::async, [&] {
        PrinterPort port(fifo);
        port.open();
        port.writeBytes(document);
        port.close();
    });
    // A reader that starts late, once the pipe is full.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::string received;
    pollfd ready{reader, POLLIN, 0};
    char chunk[4096];
    ssize_t got = 1;
    while (got > 0 && ::poll(&ready, 1, 5000) > 0) {
        got = ::read(reader, chunk, sizeof chunk);
        received.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    }
    ::close(reader);
    EXPECT_NO_THROW(printing.get());
    EXPECT_TRUE(received == document) << "received " << received.size() << " bytes";
}

TEST(PosixPrinterPort, ReaderThatGoesAwayIsAnIoErrorNotADeadProgram) {
    test::TempDir dir;
    FifoReader printer(dir.file("lpt1"), endsWithFormFeed);
    PrinterPort port(printer.path());
    FakeWindow window;
    window.lines = {"page one", "page two"};
    window.answerPage = [&] {
        EXPECT_TRUE(printer.waitUntilGone());
        return PageAnswer::yes;
    };
    try {
        printDocument(port, window, {0, 0, 1, 0, 0}, false);
        FAIL() << "the write to a reader that had gone succeeded";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), io_code::PosixErrorBase + EPIPE);
        EXPECT_EQ(cp1250::encode(error.detail()), printer.path() + ": the program reading it has stopped.");
    }
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "SIGPIPE left pending";
    sigset_t blocked;
    pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
    EXPECT_EQ(sigismember(&blocked, SIGPIPE), 0) << "SIGPIPE left blocked";
}

// A pseudo-terminal is a character device, as a printer port is, with the
// settings a terminal starts with: LF goes out as CR LF unless the port
// makes its output raw.
class PseudoTerminalPrinter : public testing::Test {
protected:
    void SetUp() override {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        device = ::ptsname(master);
        // Held open so that the terminal and its settings outlive the port.
        watcher = ::open(device.c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(watcher, 0);
        ASSERT_EQ(::tcgetattr(watcher, &before), 0);
        ASSERT_NE(before.c_oflag & OPOST, 0u) << "a fresh terminal processes its output";
    }
    void TearDown() override {
        ::close(watcher);
        ::close(master);
    }

    // A terminal hands written bytes on a moment later, not within write().
    std::string readUntilSize(std::size_t size) {
        std::string bytes;
        pollfd ready{master, POLLIN, 0};
        while (bytes.size() < size && ::poll(&ready, 1, 2000) > 0) {
            char chunk[512];
            ssize_t got = ::read(master, chunk, sizeof chunk);
            if (got <= 0) {
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
        return bytes;
    }

    tcflag_t outputFlags() {
        termios now{};
        ::tcgetattr(watcher, &now);
        return now.c_oflag;
    }

    int master = -1;
    int watcher = -1;
    termios before{};
    std::string device;
};

TEST_F(PseudoTerminalPrinter, EveryByteArrivesExactlyAndTheSettingsComeBackAtClose) {
    const std::string bytes = test::everyByteExcept() + "\n\r\n\t";
    PrinterPort port(device);
    port.open();
    EXPECT_EQ(outputFlags() & OPOST, 0u) << "output not raw while the command runs";
    port.writeBytes(bytes);
    port.writeByte(control::LF);
    EXPECT_EQ(readUntilSize(bytes.size() + 1), bytes + "\n");
    port.close();
    EXPECT_EQ(outputFlags(), before.c_oflag);
}

TEST_F(PseudoTerminalPrinter, SettingsComeBackWhenAFailedCommandLeavesThePortOpen) {
    {
        PrinterPort port(device);
        port.open();
        port.writeByte(control::LF);
        port.open();
        EXPECT_EQ(outputFlags() & OPOST, 0u);
    }
    EXPECT_EQ(outputFlags(), before.c_oflag);
    EXPECT_EQ(readUntilSize(1), "\n");
}

// The program in the background of a session whose terminal is the
// printer: changing the terminal's settings would stop it, as a job that
// writes to its terminal from the background is stopped.
int printFromTheBackgroundOf(const std::string& terminal) {
    ::alarm(10);
    ::setsid();
    int own = ::open(terminal.c_str(), O_RDWR);
    if (own < 0 || ::ioctl(own, TIOCSCTTY, 0) != 0) {
        return 2;
    }
    pid_t job = ::fork();
    if (job == 0) {
        ::setpgid(0, 0);
        PrinterPort port(terminal);
        port.open();
        port.writeByte(control::LF);
        port.close();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(job, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        ::kill(job, SIGKILL);
        ::waitpid(job, &status, 0);
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST_F(PseudoTerminalPrinter, ProgramsOwnTerminalNeverStopsItFromTheBackground) {
    EXPECT_EXIT(::_exit(printFromTheBackgroundOf(device)), testing::ExitedWithCode(0), "");
    EXPECT_EQ(outputFlags(), before.c_oflag);
}

TEST_F(PseudoTerminalPrinter, DownloadTestArrivesWhole) {
    PrinterPort port(device);
    sendDownloadTest(port);
    std::string expected(DownloadTestSequence.begin(), DownloadTestSequence.end());
    EXPECT_EQ(readUntilSize(expected.size()), expected);
}

}  // namespace
}  // namespace morvanta
