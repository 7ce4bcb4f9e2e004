// The printer port on POSIX systems, against a FIFO, a pseudo-terminal, a
// socket and file systems that refuse a write.
#include "printer/IoError.h"
#include "printer/PrintDocument.h"
#include "printer/ServiceCommands.h"
#include "support/FakeWindow.h"
#include "support/FifoReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

namespace morvanta {
namespace {

using test::FakeWindow;
using test::FifoReader;

int openFailureCode(const std::string& name) {
    PrinterPort port(name);
    try {
        port.open();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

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
    }
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "SIGPIPE left pending";
    sigset_t blocked;
    pthread_sigmask(SIG_SETMASK, nullptr, &blocked);
    EXPECT_EQ(sigismember(&blocked, SIGPIPE), 0) << "SIGPIPE left blocked";
}

// A pseudo-terminal is a character device, as a printer port is.
class PseudoTerminalPrinter : public testing::Test {
protected:
    void SetUp() override {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        termios raw{};
        ASSERT_EQ(::tcgetattr(master, &raw), 0);
        ::cfmakeraw(&raw);  // no line discipline between port and printer
        ASSERT_EQ(::tcsetattr(master, TCSANOW, &raw), 0);
        device = ::ptsname(master);
    }
    void TearDown() override { ::close(master); }

    std::string readAvailable() {
        std::string bytes;
        char chunk[256];
        ssize_t got;
        while ((got = ::read(master, chunk, sizeof chunk)) > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
        return bytes;
    }

    int master = -1;
    std::string device;
};

TEST_F(PseudoTerminalPrinter, DownloadTestArrivesWhole) {
    PrinterPort port(device);
    sendDownloadTest(port);
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    std::string expected(DownloadTestSequence.begin(), DownloadTestSequence.end());
    EXPECT_EQ(readAvailable(), expected);
}

}  // namespace
}  // namespace morvanta
