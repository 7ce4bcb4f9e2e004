#include "app/support/ChildProcess.h"
#include "app/support/TitleBarClose.h"
#include "app/support/WindowPixels.h"
#include "app/support/XvfbDisplay.h"
#include "paper/PaperSupport.h"
#include "support/Bytes.h"
#include "support/PageByPage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace morvanta::test {
namespace {
using namespace std::chrono_literals;

// The real program on a display of its own, driven through its menus with
// the keyboard and mouse as a user would, printing into a file.
class ProgramTest : public ::testing::Test {
protected:
    enum Menu { File, Characters };
    static constexpr char MainWindowTitle[] = "^Morvanta_PL \\(A\\)$";

    XvfbDisplay display;
    TempDir dir;
    std::string printerFile = dir.file("printer.out");
    std::unique_ptr<ChildProcess> program;
    std::string window;

    void start(const std::string& layout) {
        writeFile(dir.file("morvanta.ini"), layout + "lpt1=" + printerFile + "\n");
        startProgram();
        window = waitForWindow(MainWindowTitle);
    }

    void startProgram() {
        program = std::make_unique<ChildProcess>(std::vector<std::string>{MORVANTA_PROGRAM}, dir.path());
    }

    static void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        EXPECT_EQ(runCommand(arguments).status, 0) << arguments[1];
    }

    // The visible windows whose title matches the pattern.
    static std::vector<std::string> windowsNamed(const std::string& pattern) {
        CommandResult found = runCommand({"xdotool", "search", "--onlyvisible", "--name", pattern});
        std::vector<std::string> ids;
        std::istringstream lines(found.output);
        for (std::string id; std::getline(lines, id);) {
            ids.push_back(id);
        }
        return ids;
    }

    static bool eventually(const std::function<bool()>& condition) {
        for (auto giveUp = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < giveUp;
             std::this_thread::sleep_for(50ms)) {
            if (condition()) {
                return true;
            }
        }
        return false;
    }

    static std::string waitForWindow(const std::string& pattern) {
        std::vector<std::string> ids;
        EXPECT_TRUE(eventually([&] { return !(ids = windowsNamed(pattern)).empty(); })) << "no window " << pattern;
        return ids.empty() ? std::string() : ids.front();
    }

    // Waits for the window to be shown and to take the keyboard, so that no
    // key typed goes elsewhere.
    static void waitForFocus(const std::string& pattern) { waitForFocusOn(waitForWindow(pattern)); }

    static void waitForFocusOn(const std::string& id) {
        EXPECT_TRUE(eventually([&] { return runCommand({"xdotool", "getwindowfocus", "-f"}).output == id + "\n"; }))
            << "window " << id << " takes no keys";
    }

    static void waitUntilGone(const std::string& pattern) {
        EXPECT_TRUE(eventually([&] { return windowsNamed(pattern).empty(); })) << "window " << pattern << " stays";
    }

    void clickIntoEditor() {
        xdotool({"mousemove", "--window", window, "200", "150", "click", "1"});
        waitForFocusOn(window);
    }

    static void type(const std::string& text) { xdotool({"type", "--delay", "20", text}); }
    static void press(const std::string& key) { xdotool({"key", key}); }

    // Clicks "File" on the menu bar until its menu opens: a window that has
    // just appeared may not take the first click, above all on a busy
    // machine.
    bool openMenuBar() {
        // The open menu is a window of its own.
        const std::vector<std::string> before = windowsNamed("");
        const auto menuIsOpen = [&] {
            return std::ranges::any_of(windowsNamed(""), [&](const std::string& id) {
                return std::ranges::find(before, id) == before.end();
            });
        };
        for (auto giveUp = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < giveUp;) {
            xdotool({"mousemove", "--window", window, "15", "10", "click", "1"});
            for (auto next = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < next;
                 std::this_thread::sleep_for(50ms)) {
                if (menuIsOpen()) {
                    return true;
                }
            }
        }
        return false;
    }

    // Clicks "File" on the menu bar, moves right to the wanted menu and
    // down to the entry, and chooses it.
    void choose(Menu menu, int entry) {
        EXPECT_TRUE(openMenuBar()) << "no menu";
        std::vector<std::string> keys = {"key", "--delay", "100"};
        for (int i = 0; i < menu; ++i) {
            keys.push_back("Right");
        }
        // Moving right highlights the menu's first entry; a click highlights none.
        for (int i = menu == File ? -1 : 0; i < entry; ++i) {
            keys.push_back("Down");
        }
        keys.push_back("Return");
        xdotool(keys);
    }

    // What the printer got once it is `expected`, or at the latest after a
    // while.
    // The bytes, once they are all there and the command has ended: its
    // progress window has given the keys back.
    std::string waitForPrinted(const std::string& expected) {
        std::string bytes;
        eventually([&] {
            bytes = std::filesystem::exists(printerFile) ? readFile(printerFile) : std::string();
            return bytes == expected;
        });
        waitUntilGone("^Drukowanie");
        return bytes;
    }
};

TEST_F(ProgramTest, PrintsTypedTextPageByPage) {
    start("col_nr=80\ncol_cn=136\nrow_nr=2\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    type("Each screen line of the editor is one printed line, so the text wraps here exactly where the "
         "printer ends its line.");
    // The hidden TEST menu takes Ctrl+A, so nothing is selected and replaced.
    press("ctrl+a");
    press("Return");
    type("End");
    choose(File, 2);
    waitForFocus("^Confirm$");
    press("Return");
    const std::string expected =
        "Each screen line of the editor is one printed line, so the text wraps here \r\n"
        "exactly where the printer ends its line.\r\n"
        "\f"
        "End\r\n";
    EXPECT_EQ(waitForPrinted(expected), expected);
}

// Run under with-cupsd (ctest's program_cups_queue): the program prints to
// a raw CUPS queue whose printer the test listens as. The Polish document,
// opened from a file, is printed in both pitches with the pages answered
// yes, yes, no; each page has reached the printer when its question comes.
TEST_F(ProgramTest, PrintsToACupsQueuePageByPage) {
    if (!std::getenv("MORVANTA_QUEUE")) {
        GTEST_SKIP() << "runs under with-cupsd";
    }
    CupsdQueues cups;
    std::string document;
    for (const std::string& line : polish_pages::Lines) {
        document += line + "\r\n";
    }
    writeFile(dir.file("doc.txt"), document);
    writeFile(dir.file("morvanta.ini"), "col_nr=80\ncol_cn=136\nrow_nr=2\nrow_cn=3\npix_pc=7\nlpt1=printer:" + cups.queue);
    startProgram();
    window = waitForWindow(MainWindowTitle);
    choose(File, 0);
    waitForFocus("^Open$");
    type(dir.file("doc.txt"));
    press("Return");
    waitUntilGone("^Open$");
    std::size_t pages = 0;
    const auto arrived = [&] {
        const std::string expected = polish_pages::upTo(++pages);
        return cups.printer.waitUntil([&](const std::string& received) { return received == expected; });
    };
    std::string question;
    for (int pitch : {0, 1}) {
        choose(Characters, pitch);
        EXPECT_TRUE(arrived()) << cups.printer.received();
        choose(File, 2);
        for (int page = 1; page <= 3; ++page) {
            // Each question is a window of its own.
            std::string previous = question;
            EXPECT_TRUE(eventually([&] {
                for (const std::string& id : windowsNamed("^Confirm$")) {
                    if (id != previous) {
                        question = id;
                    }
                }
                return question != previous;
            }));
            waitForFocusOn(question);
            EXPECT_TRUE(arrived()) << "page " << page << ": " << cups.printer.received();
            press(page < 3 ? "Return" : "alt+n");
        }
    }
    EXPECT_TRUE(cups.printer.waitUntil([](const std::string& r) { return r == polish_pages::all(); }))
        << cups.printer.received();
}

TEST_F(ProgramTest, OpensADocumentAndPrintsItCondensed) {
    writeFile(dir.file("doc.txt"),
              "Zaz\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1 - a line that is longer than eighty characters "
              "but shorter than the condensed one\r\n");
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    choose(File, 0);
    waitForFocus("^Open$");
    type(dir.file("doc.txt"));
    press("Return");
    waitUntilGone("^Open$");
    choose(Characters, 1);
    EXPECT_EQ(waitForPrinted("\x0F"), "\x0F");
    choose(File, 2);
    const std::string expected =
        "Zazzolc gesla jazn - a line that is longer than eighty characters but shorter than the condensed one\r" +
        ("   ~`/`  ,` ,   ``" + std::string(82, ' ')) + "\r\n";
    EXPECT_EQ(waitForPrinted(expected), expected);
}

// A document of every Windows-1250 character, sixteen to a line, so that
// its lines are the screen's in both pitches: the question comes once
// before anything is sent, Escape prints nothing, and Enter prints every
// character in its column with no control acted on, read back on both
// printers.
TEST_F(ProgramTest, EveryCharacterPrintsInItsColumnAfterOneQuestion) {
    const std::string bytes = everyByteExcept("\r\n");
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size(); start += 16) {
        lines.push_back(bytes.substr(start, 16));
    }
    std::string document;
    std::vector<std::vector<std::string>> onScreen(1);
    for (const std::string& line : lines) {
        document += line + "\r\n";
        onScreen[0].push_back(shownOnScreen(line));
    }
    writeFile(dir.file("every.txt"), document);
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    choose(File, 0);
    waitForFocus("^Open$");
    type(dir.file("every.txt"));
    press("Return");
    waitUntilGone("^Open$");

    const auto printAfterOneQuestion = [&](const char* pitch) {
        std::filesystem::remove(printerFile);
        choose(File, 2);
        waitForFocus("^Confirm$");
        press("Escape");
        waitUntilGone("^Confirm$");
        EXPECT_FALSE(std::filesystem::exists(printerFile)) << pitch << ": No sends nothing";
        choose(File, 2);
        waitForFocus("^Confirm$");
        press("Return");
        waitUntilGone("^Confirm$");
        std::string printed;
        EXPECT_TRUE(eventually([&] {
            printed = std::filesystem::exists(printerFile) ? readFile(printerFile) : std::string();
            return std::ranges::count(printed, '\n') == std::ssize(lines);
        })) << pitch;
        EXPECT_TRUE(windowsNamed("^Confirm$").empty()) << pitch << ": asked again";
        return printed;
    };
    // Each command writes the file afresh, so the pitch codes are put back
    // around the print as the printer got them.
    const std::string normal = printAfterOneQuestion("normal");
    choose(Characters, 1);
    EXPECT_EQ(waitForPrinted("\x0F"), "\x0F");
    // Appended one by one: GCC 12's optimiser warns falsely of overlapping
    // copies in a chain of string additions.
    std::string condensed = "\x0F";
    condensed += printAfterOneQuestion("condensed");
    condensed += "\x12";
    for (const std::string& stream : {normal, condensed}) {
        for (paper::CommandSet commands : {paper::CommandSet::proprinter, paper::CommandSet::escp}) {
            const Paper paper = printOnPaper(stream, {.commands = commands});
            EXPECT_EQ(columnFaults(paper, onScreen), std::vector<std::string>{});
        }
    }
}

TEST_F(ProgramTest, ClosingWithTypedTextAsksWhetherToSaveIt) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    type("typed text");
    closeByTitleBar(window);
    waitForFocus("^Confirm$");
    press("Escape");
    waitUntilGone("^Confirm$");
    EXPECT_FALSE(program->waitForExit(500ms)) << "Escape keeps the window";
    closeByTitleBar(window);
    waitForFocus("^Confirm$");
    press("Return");
    waitForFocus("^Save As$");
    type(dir.file("saved.txt"));
    press("Return");
    EXPECT_EQ(program->waitForExit(20s), 0);
    EXPECT_EQ(readFile(dir.file("saved.txt")), "typed text");
}

TEST_F(ProgramTest, ClosingWithTypedTextCanLetItGo) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    type("typed text");
    closeByTitleBar(window);
    waitForFocus("^Confirm$");
    press("alt+n");
    EXPECT_EQ(program->waitForExit(20s), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
              1) << "nothing but the settings file";
}

TEST_F(ProgramTest, UntouchedTextClosesAtOnce) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    closeByTitleBar(window);
    EXPECT_EQ(program->waitForExit(20s), 0);
}

// Read from the screen: the text typed last is drawn wherever the view
// has to scroll to show it.
TEST_F(ProgramTest, TypingPastTheBottomScrollsTheTypedLineIntoView) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    std::vector<std::string> keys = {"key", "--delay", "20"};
    for (int i = 1; i < 40; ++i) {
        keys.insert(keys.end(), {"a", "b", "Return"});
    }
    xdotool(keys);
    // Only the 40th line reaches past its second column.
    type("ab" + std::string(30, 'W'));
    // From the tenth column on, below the menu bar.
    const auto lastLineInk = [&] { return WindowPixels(window).inkIn(75, 30, 230, 400); };
    EXPECT_TRUE(eventually([&] { return lastLineInk() > 100; })) << "ink where the 40th line is: " << lastLineInk();
}

// Ctrl+O with typed text asks first; Escape keeps the text and opens
// nothing, No goes on to the Open dialog.
TEST_F(ProgramTest, CtrlOWithTypedTextAsksTheCloseQuestionFirst) {
    writeFile(dir.file("doc.txt"), "opened");
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    type("typed text");
    press("ctrl+p");
    EXPECT_EQ(waitForPrinted("typed text\r\n"), "typed text\r\n");
    press("ctrl+o");
    waitForFocus("^Confirm$");
    press("Escape");
    waitUntilGone("^Confirm$");
    EXPECT_TRUE(windowsNamed("^Open$").empty());
    // Without a window manager the keyboard stays with the closed question.
    clickIntoEditor();
    press("ctrl+o");
    waitForFocus("^Confirm$");
    press("alt+n");
    waitForFocus("^Open$");
    type(dir.file("doc.txt"));
    press("Return");
    waitUntilGone("^Open$");
    clickIntoEditor();
    press("ctrl+p");
    EXPECT_EQ(waitForPrinted("opened\r\n"), "opened\r\n");
    closeByTitleBar(window);
    EXPECT_EQ(program->waitForExit(20s), 0) << "an opened, untouched text closes at once";
}

// A session that ends without waiting sends SIGTERM: the typed text is
// kept beside the settings, offered at the next start, and Yes brings it
// back as a changed text.
TEST_F(ProgramTest, TypedTextKeptAtSigtermIsOfferedAtTheNextStart) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    type("typed text");
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForExit(20s), 0);
    EXPECT_EQ(readFile(dir.file("morvanta-recovered.txt")), "typed text");

    startProgram();
    waitForFocus("^Confirm$");
    press("Return");
    waitUntilGone("^Confirm$");
    EXPECT_FALSE(std::filesystem::exists(dir.file("morvanta-recovered.txt")));
    window = waitForWindow(MainWindowTitle);
    clickIntoEditor();
    press("ctrl+p");
    EXPECT_EQ(waitForPrinted("typed text\r\n"), "typed text\r\n");
    closeByTitleBar(window);
    waitForFocus("^Confirm$");
    press("alt+n");
    EXPECT_EQ(program->waitForExit(20s), 0);
}

TEST_F(ProgramTest, UntouchedTextAtSigtermLeavesNoRecoveryFile) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    program->signal(SIGTERM);
    EXPECT_EQ(program->waitForExit(20s), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.file("morvanta-recovered.txt")));
}

int windowHeight(const std::string& window) {
    return WindowPixels(window).height();
}

// Read from the screen: in a window 800 pixels high, the first of 40 lines
// and the 40th are both drawn, with nothing scrolled away.
TEST_F(ProgramTest, ATallerWindowShowsMoreLines) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    xdotool({"windowsize", window, "587", "800"});
    EXPECT_TRUE(eventually([&] { return windowHeight(window) == 800; })) << windowHeight(window);
    clickIntoEditor();
    type("ab" + std::string(30, 'W'));
    std::vector<std::string> keys = {"key", "--delay", "20"};
    for (int i = 1; i < 40; ++i) {
        keys.insert(keys.end(), {"Return", "a", "b"});
    }
    xdotool(keys);
    type(std::string(30, 'W'));
    // The tenth column on: only the first and the 40th lines reach there,
    // 13 pixels a line below the menu bar.
    const auto inkAt = [&](int top, int bottom) { return WindowPixels(window).inkIn(75, top, 230, bottom); };
    EXPECT_TRUE(eventually([&] { return inkAt(480, 640) > 100; })) << "ink where the 40th line is";
    EXPECT_GT(inkAt(20, 60), 100) << "ink where the first line is";
}

int windowWidth(const std::string& window) { return WindowPixels(window).width(); }

TEST_F(ProgramTest, ZoomKeysWidenTheWindowAndCtrl0GivesTheDesignedSizeBack) {
    start("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\n");
    clickIntoEditor();
    ASSERT_EQ(windowWidth(window), 587);
    xdotool({"key", "--delay", "50", "ctrl+plus", "ctrl+equal", "ctrl+plus"});
    EXPECT_TRUE(eventually([&] { return windowWidth(window) > 587 + 100; })) << windowWidth(window);
    press("ctrl+0");
    EXPECT_TRUE(eventually([&] { return windowWidth(window) == 587; })) << windowWidth(window);
}

TEST_F(ProgramTest, MissingSettingsFileIsReportedAndEndsTheProgram) {
    startProgram();
    waitForFocus(MainWindowTitle);
    press("Return");
    EXPECT_EQ(program->waitForExit(20s), 0);
}

}  // namespace
}  // namespace morvanta::test
