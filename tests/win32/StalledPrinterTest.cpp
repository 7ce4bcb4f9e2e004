// The real program printing to a printer that stops taking bytes or never
// answers: its windows keep answering and painting, the progress window
// shows the line the print waits on, Cancel ends the print at once with what
// was sent kept, and a printer silent for the stall limit is asked about.
#include "support/FifoReadEnd.h"
#include "support/LongPrint.h"
#include "support/RunningProgram.h"
#include "support/TcpPrinter.h"
#include "support/TempDir.h"

#include "win32/dialogs/DialogIds.h"
#include "win32/support/WaitFor.h"

#include "ui/ProgramTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr wchar_t ProgressCaption[] = L"Drukowanie... / Printing...";
// The stall limit as the program has it, and a generous while beyond it.
constexpr auto StallLimit = 30s;
constexpr auto QuestionWithin = StallLimit + 30s;
// What the user may wait at most for the window to answer.
constexpr auto AnswerWithin = 1s;

std::wstring wide(const std::string& text) { return {text.begin(), text.end()}; }

// The long plain document in one page: the print runs into the stall long
// before the page's question.
std::string settings(const std::string& lpt1Line) {
    return "col_nr=100\r\ncol_cn=136\r\nrow_nr=" + std::to_string(LongLineCount) + "\r\nrow_cn=" +
           std::to_string(LongLineCount) + "\r\npix_pc=7\r\n" + lpt1Line;
}

// Lines of one letter each, a to z over and over, so that each screenful
// of them looks different; no line break after the last line, which would
// add an empty one.
std::string documentLine(int index) { return std::string(LongLine.size(), static_cast<char>('a' + index % 26)); }

std::string longDocument() {
    std::string text = documentLine(0);
    for (int line = 1; line < LongLineCount; ++line) {
        text += "\r\n" + documentLine(line);
    }
    return text;
}

// Every line fits the printer's line and has no Polish letter: one pass,
// CR LF, and the one page's form feed at its end.
std::string wholePrint() {
    std::string bytes;
    for (int line = 0; line < LongLineCount; ++line) {
        bytes += documentLine(line) + "\r\n";
    }
    return bytes + "\f";
}

// The pixels a window shows on the screen now.
std::vector<std::uint32_t> screenPixels(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ before = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
    SelectObject(copy, before);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    GetDIBits(copy, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The text of a window in the program's dialog, or none when it is gone.
std::optional<std::wstring> itemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    return item ? std::optional(windowText(item)) : std::nullopt;
}

class StalledPrinter : public testing::Test {
protected:
    // The program in a folder of its own with the long document open.
    void start(const std::string& lpt1Line) {
        writeFile(folder_.file("morvanta.ini"), settings(lpt1Line));
        writeFile(folder_.file("long.txt"), longDocument());
        program_ = std::make_unique<RunningProgram>(folder_.path());
        program_->choose(L"File", L"Open");
        HWND dialog = program_->waitForWindow(L"Open");
        ASSERT_NE(dialog, nullptr);
        enterFileName(dialog, wide(folder_.file("long.txt")));
        ASSERT_TRUE(eventually([&] { return program_->editorLineCount() == LongLineCount; }));
    }

    RunningProgram& program() { return *program_; }

    // The progress window once the line it shows has stood still for a
    // while: the printer has stopped taking bytes.
    HWND waitForStall(std::wstring& shownLine) {
        HWND progress = program().waitForWindow(ProgressCaption);
        if (!progress) {
            return nullptr;
        }
        std::wstring last;
        Clock::time_point since = Clock::now();
        const bool still = waitFor(QuestionWithin, [&] {
            const std::wstring now = itemText(progress, win32::ProgressLineId).value_or(L"");
            if (now != last || now.empty()) {
                last = now;
                since = Clock::now();
            }
            return Clock::now() - since >= 2s;
        });
        shownLine = last;
        return still ? progress : nullptr;
    }

    // Whether the main window takes a key and shows what it did, each
    // within the time a user may wait, while the print waits on the
    // printer. Page Down moves the editor on to other lines.
    bool answersAndPaints() {
        HWND editor = program().editor();
        const std::vector<std::uint32_t> before = screenPixels(editor);
        DWORD_PTR result = 0;
        const auto wait = static_cast<UINT>(std::chrono::milliseconds(AnswerWithin).count());
        if (!SendMessageTimeoutW(editor, WM_KEYDOWN, VK_NEXT, 1, SMTO_NORMAL, wait, &result)) {
            ADD_FAILURE() << "the window took no key within a second";
            return false;
        }
        return waitFor(AnswerWithin, [&] { return screenPixels(editor) != before; });
    }

    TempDir folder_;
    std::unique_ptr<RunningProgram> program_;
};

// Run under with-wine-lpt1 fifo: lpt1 is a FIFO that the test reads only
// after the print ended.
TEST_F(StalledPrinter, CancelEndsThePrintAtOnceAndWhatWasSentStays) {
    FifoReadEnd printer(lpt1Sink());
    ASSERT_NO_FATAL_FAILURE(start(""));
    program().choose(L"File", L"Print");
    std::wstring shownLine;
    HWND progress = waitForStall(shownLine);
    ASSERT_NE(progress, nullptr) << "no progress window standing still";
    EXPECT_EQ(windowText(GetDlgItem(progress, win32::ProgressTextId)), ProgressCaption);
    EXPECT_TRUE(answersAndPaints());
    EXPECT_FALSE(IsWindowEnabled(program().mainWindow())) << "the menu is in reach";

    clickButton(progress, win32::ProgressCancelId);
    EXPECT_TRUE(waitFor(AnswerWithin + 1s, [&] { return !program().shows(ProgressCaption); }));
    const std::string sent = printer.read(wholePrint().size());

    EXPECT_FALSE(sent.empty());
    EXPECT_LT(sent.size(), wholePrint().size());
    EXPECT_TRUE(isPrefix(sent, wholePrint()));
    EXPECT_EQ(shownLine, wide(progressAt(sent.size(), LongLine.size(), LongLineCount)));
    // An error box would keep the main window disabled.
    EXPECT_TRUE(eventually([&] { return IsWindowEnabled(program().mainWindow()) != FALSE; }));
    EXPECT_EQ(program().messageBox(), nullptr) << "an error box after Cancel";
}

// A network printer that takes the connection and then nothing: asked
// about at the stall limit, Retry waits the limit again, Cancel ends the
// print without an error box.
TEST_F(StalledPrinter, IsAskedAboutAtTheStallLimitRetryWaitsAgainCancelEnds) {
    TcpPrinter printer(0, TcpPrinter::Reads::never);
    ASSERT_NO_FATAL_FAILURE(start("lpt1=socket://" + printer.address() + "\r\n"));
    program().choose(L"File", L"Print");
    const Clock::time_point printed = Clock::now();
    HWND question = nullptr;
    const auto waitForQuestion = [&] {
        return waitFor(QuestionWithin, [&] {
            question = program().messageBox();
            return question != nullptr;
        });
    };

    ASSERT_TRUE(waitForQuestion()) << "no stall question";
    EXPECT_GE(Clock::now() - printed, StallLimit);
    EXPECT_EQ(itemText(question, win32::QuestionTextId), std::optional<std::wstring>(wide(StalledText)));
    EXPECT_TRUE(program().shows(ProgressCaption));
    EXPECT_TRUE(answersAndPaints());
    clickButton(question, win32::RetryButtonId);
    ASSERT_TRUE(eventually([&] { return !IsWindow(question); }));
    const Clock::time_point retried = Clock::now();

    ASSERT_TRUE(waitForQuestion()) << "no stall question after Retry";
    EXPECT_GE(Clock::now() - retried, StallLimit);
    clickButton(question, win32::CancelButtonId);
    EXPECT_TRUE(waitFor(AnswerWithin + 1s, [&] { return !program().shows(ProgressCaption); }));
    EXPECT_TRUE(eventually([&] { return IsWindowEnabled(program().mainWindow()) != FALSE; }));
    EXPECT_EQ(program().messageBox(), nullptr) << "an error box after Cancel";
}

// A network printer that answers no connection: Cancel ends the wait for
// it at once, without waiting out the connection's time-out.
TEST_F(StalledPrinter, CancelEndsTheWaitForANetworkPrinterThatDoesNotAnswer) {
    UnansweringPrinter printer;
    ASSERT_NO_FATAL_FAILURE(start("lpt1=socket://" + printer.address() + "\r\n"));
    program().choose(L"File", L"Print");
    HWND progress = program().waitForWindow(ProgressCaption);
    ASSERT_NE(progress, nullptr);
    // Meanwhile the print waits for the connection.
    EXPECT_TRUE(answersAndPaints());
    const Clock::time_point cancelled = Clock::now();
    clickButton(progress, win32::ProgressCancelId);
    EXPECT_TRUE(waitFor(AnswerWithin + 1s, [&] { return !program().shows(ProgressCaption); }))
        << "still up after " << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - cancelled).count()
        << " ms";
    EXPECT_TRUE(eventually([&] { return IsWindowEnabled(program().mainWindow()) != FALSE; }));
    EXPECT_EQ(program().messageBox(), nullptr) << "an error box after Cancel";
}

}  // namespace
}  // namespace morvanta::test
