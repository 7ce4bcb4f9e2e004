/*
 * Checks on Linux what readSettings does when morvanta.ini is missing, unreadable, a folder, a
 * device or a FIFO. Each test puts such a thing under the settings name in the current folder,
 * reads, and looks at the message, the request to terminate and the layout. For FIFOs a second
 * thread plays the writing program, and the time the read took is checked against
 * SettingsFileWait.
 */
#include "settings/SettingsFile.h"
#include "settings/SettingsInOwnFolder.h"
#include "settings/SettingsReader.h"
#include "support/FakeWindow.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace morvanta {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::FakeWindow;

class SettingsFileOnLinux : public test::SettingsInOwnFolder {
protected:
    // Builds the message from the current folder at the time of the call, so it must be called
    // while the test still stands in the folder it read from.
    std::string cannotLoad(const std::string& why) const {
        return "Can not load morvanta.ini!\nLooked in " + fs::current_path().string() + ": " + why + ".";
    }
    // A failed load must leave no setting behind, yet the layout is still applied over those
    // zeros: the editor gets (0 + 1) * 0 = 0 and does not keep its designed width.
    void expectNotLoaded(const std::string& why) {
        EXPECT_EQ(window.messages, std::vector<std::string>{cannotLoad(why)});
        EXPECT_TRUE(window.terminationRequested);
        EXPECT_EQ(settings.layout, LayoutSettings{});
        EXPECT_EQ(window.editor, 0);
        EXPECT_FALSE(condensed);
    }
};

TEST_F(SettingsFileOnLinux, MissingFileNamesTheFolderItWasLookedFor) {
    readSettings(settings, condensed, window);
    expectNotLoaded("No such file or directory");
}

// Folder names are UTF-8 bytes; the message is Windows-1250, which has
// every Polish letter.
TEST(SettingsFileFolder, IsShownInTheMessagesCodePage) {
    struct Case {
        std::string folder;
        std::string shown;
    };
    // The euro sign becomes byte 80, a character that Windows-1250 lacks becomes a question mark,
    // and a name that is not valid UTF-8 passes through byte for byte.
    for (const Case& c : {Case{"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Za\xBF\xF3\xB3\xE6"},
                          Case{"\xE2\x82\xAC \xE6\x97\xA5", "\x80 ?"},
                          Case{"not-utf8-\xFF", "not-utf8-\xFF"}}) {
        test::TempDir parent;
        fs::path folder = parent.path() / c.folder;
        fs::create_directory(folder);
        // Declared after parent and so destroyed before it.
        test::CurrentDirectory here(folder);
        Settings settings;
        bool condensed = false;
        FakeWindow window;
        readSettings(settings, condensed, window);
        ASSERT_EQ(window.messages.size(), 1u);
        EXPECT_EQ(window.messages[0], "Can not load morvanta.ini!\nLooked in " + parent.path().string() + "/" +
                                          c.shown + ": No such file or directory.");
    }
}

// Opening a folder for reading succeeds on Linux and only the read fails, so this error comes from
// a later step than a missing file's.
TEST_F(SettingsFileOnLinux, FolderOfThatNameIsNoFile) {
    fs::create_directory(SettingsFileName);
    readSettings(settings, condensed, window);
    expectNotLoaded("Is a directory");
}

TEST_F(SettingsFileOnLinux, FileTheUserMayNotReadIsAccessDenied) {
    test::writeFile(SettingsFileName, "pix_pc=7\n");
    fs::permissions(SettingsFileName, fs::perms::none);
    // The superuser can read a file whatever its permissions, so the read must run as an ordinary
    // user. The lambda hands the outcome back as text, and "read" stands for a load that was not
    // refused.
    std::optional<std::string> said = test::asOrdinaryUser([&] {
        readSettings(settings, condensed, window);
        return window.messages.empty() || !window.terminationRequested ? "read" : window.messages[0];
    });
    ASSERT_TRUE(said) << "cannot run as an ordinary user";
    EXPECT_EQ(*said, cannotLoad("Permission denied"));
}

// A device reports no useful size beforehand, so the limit has to be kept while bytes are read.
// This stream would never reach an end.
TEST_F(SettingsFileOnLinux, LinkToANeverEndingDeviceIsReadOnlyUpToTheLimit) {
    fs::create_symlink("/dev/zero", SettingsFileName);
    readSettings(settings, condensed, window);
    expectNotLoaded("it is larger than 1 MiB");
}

// Reading nothing is no failure: all settings stay zero, the program goes on, and the message is
// the one about the narrow editor.
TEST_F(SettingsFileOnLinux, LinkToTheNullDeviceIsAnEmptyFile) {
    fs::create_symlink("/dev/null", SettingsFileName);
    readSettings(settings, condensed, window);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_TRUE(window.messages[0].starts_with("Edytor wezszy niz jeden znak/")) << window.messages[0];
    EXPECT_FALSE(window.terminationRequested);
    EXPECT_EQ(window.window, 20);
}

// A program that writes the settings into a FIFO by that name. Like a
// shell's redirection it opens the FIFO blocking, so it may well be waiting
// for the reader before the reader comes.
class FifoWriter {
public:
    FifoWriter(std::vector<std::string> pieces, bool holdOpen = false)
        : pieces_(std::move(pieces)), holdOpen_(holdOpen), thread_([this] { run(); }) {}
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;
    ~FifoWriter() {
        // Set before the join, or a writer told to hold the FIFO open would loop forever and the
        // join with it.
        released_ = true;
        // Lets a writer still waiting in open() go, should no reader come.
        int reader = ::open(SettingsFileName, O_RDONLY | O_NONBLOCK);
        // The reading end stays open until the thread is done, since writing to a FIFO without a
        // reader raises SIGPIPE. Opening it with O_NONBLOCK does not wait for a writer.
        thread_.join();
        if (reader >= 0) {
            ::close(reader);
        }
    }

private:
    void run() {
        int fd = ::open(SettingsFileName, O_WRONLY);
        for (const std::string& piece : pieces_) {
            // The pauses leave the FIFO empty but open between pieces, which the reader must not
            // take for its end.
            std::this_thread::sleep_for(100ms);
            EXPECT_EQ(::write(fd, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
        }
        while (holdOpen_ && !released_) {
            std::this_thread::sleep_for(10ms);
        }
        ::close(fd);
    }

    std::vector<std::string> pieces_;
    bool holdOpen_;
    std::atomic<bool> released_{false};
    // Must stay the last member: the thread starts during construction and uses the three members
    // above, which are initialised in the order of declaration.
    std::thread thread_;
};

class SettingsFifo : public SettingsFileOnLinux {
protected:
    // If the FIFO cannot be made, the fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_EQ(::mkfifo(SettingsFileName, 0600), 0); }

    // Reads the settings as start-up does, returning how long it took.
    std::chrono::steady_clock::duration timedRead() {
        auto start = std::chrono::steady_clock::now();
        readSettings(settings, condensed, window);
        return std::chrono::steady_clock::now() - start;
    }
};

TEST_F(SettingsFifo, WithNothingWritingItStartUpGoesOnAfterTheWait) {
    auto took = timedRead();
    expectNotLoaded("it is no plain file and did not end within 2 seconds");
    // A non-blocking read of a FIFO without a writer reports end of file at once. The lower bound
    // shows that this is not taken for an empty settings file.
    EXPECT_GE(took, SettingsFileWait);
    EXPECT_LT(took, SettingsFileWait + 2s);
}

TEST_F(SettingsFifo, WhatAWriterSendsIsReadToItsEnd) {
    FifoWriter writer({"col_nr=80\n", "col_cn=136\n", "pix_pc=7\n"});
    auto took = timedRead();
    EXPECT_TRUE(window.messages.empty());
    EXPECT_EQ(settings.layout, (LayoutSettings{80, 136, 0, 0, 7}));
    EXPECT_EQ(window.editor, 567);
    EXPECT_EQ(window.window, 587);
    // Three pieces take about 300 ms, and the read must end when the writer closes the FIFO, not
    // when the wait runs out.
    EXPECT_LT(took, SettingsFileWait);
}

TEST_F(SettingsFifo, AWriterThatNeverClosesItIsWaitedForNoLongerThanTheWait) {
    FifoWriter writer({"col_nr=80\n"}, true);
    auto took = timedRead();
    // The line that did arrive, col_nr=80, is dropped: a text without its end yields no settings
    // at all.
    expectNotLoaded("it is no plain file and did not end within 2 seconds");
    EXPECT_LT(took, SettingsFileWait + 2s);
}

}  // namespace
}  // namespace morvanta
