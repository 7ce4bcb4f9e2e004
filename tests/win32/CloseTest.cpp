// Closing the real program: a text changed since it was last opened or
// saved is asked about, and never lost without the user's word.
#include "support/ProgramFolder.h"

#include "win32/dialogs/DialogIds.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <string>

namespace morvanta::test {
namespace {

const LayoutSettings Layout{20, 30, 0, 0, 7};
constexpr wchar_t Question[] = L"Confirm";
constexpr wchar_t SaveCaption[] = L"Save As";
const std::wstring Typed = L"Zmiana w łodzi";

class Closing : public testing::Test {
protected:
    RunningProgram& program() { return folder_.program(); }
    std::string file(const std::string& name) const { return folder_.folder().file(name); }

    // STILL_ACTIVE is the exit code Windows reports for a process that has not ended.
    bool running() { return program().exitCode() == STILL_ACTIVE; }

    // Closes the window and answers the question that comes.
    void closeAnswering(int button) {
        program().close();
        HWND question = program().waitForWindow(Question);
        // In a helper a failed ASSERT returns from the helper alone; the test that called it runs
        // on.
        ASSERT_TRUE(question) << "no close question";
        EXPECT_EQ(windowText(GetDlgItem(question, win32::QuestionTextId)), L"Zapisac zmiany?/ Save changes?");
        clickButton(question, button);
    }

    void saveAs(const std::string& name) {
        HWND dialog = program().waitForWindow(SaveCaption);
        ASSERT_TRUE(dialog) << "no save dialog";
        // Widens the name char by char, which is right only for ASCII paths.
        enterFileName(dialog, std::wstring(name.begin(), name.end()));
    }

    ProgramFolder folder_{Layout};
};

TEST_F(Closing, UnchangedTextClosesWithoutAQuestion) {
    program().close();
    // A question would leave the program waiting for an answer, so its ending also shows that none
    // was asked.
    EXPECT_TRUE(program().ended());
    EXPECT_EQ(program().exitCode(), 0u);
}

TEST_F(Closing, CancelKeepsTheWindowAndTheTextAndNoLetsThemGo) {
    program().type(Typed);
    closeAnswering(win32::CancelButtonId);
    // The click is handled in another process, so the test polls until the question is gone before
    // it looks at the window and the text.
    EXPECT_TRUE(eventually([&] { return !program().shows(Question); }));
    EXPECT_TRUE(running());
    EXPECT_EQ(program().editorText(), Typed);

    // Cancel must leave the text marked as changed: this second close has to bring the question
    // again, or the helper fails.
    closeAnswering(win32::NoButtonId);
    EXPECT_TRUE(program().ended());
}

// Windows asks the same before it shuts down or the user logs off.
TEST_F(Closing, EndOfTheSessionAsksToo) {
    program().type(Typed);
    // Posted, not sent: SendMessageW would not return until the program had answered, and the
    // program is waiting for the click that this test makes below.
    PostMessageW(program().mainWindow(), WM_QUERYENDSESSION, 0, 0);
    HWND question = program().waitForWindow(Question);
    ASSERT_TRUE(question) << "no close question";
    clickButton(question, win32::CancelButtonId);
    EXPECT_TRUE(eventually([&] { return !program().shows(Question); }));
    EXPECT_TRUE(running());
    EXPECT_EQ(program().editorText(), Typed);
}

TEST_F(Closing, YesSavesTheTextThenCloses) {
    program().type(Typed);
    closeAnswering(win32::YesButtonId);
    saveAs(file("typed.txt"));
    EXPECT_TRUE(program().ended());
    // Read only after the program has ended, so the file is complete. The text has a letter
    // outside ASCII, so the comparison also shows that the file is in Windows-1250.
    EXPECT_EQ(readFile(file("typed.txt")), windows1250(Typed));
}

TEST_F(Closing, YesWithTheSaveCancelledKeepsTheWindow) {
    program().type(Typed);
    closeAnswering(win32::YesButtonId);
    HWND dialog = program().waitForWindow(SaveCaption);
    ASSERT_TRUE(dialog);
    clickButton(dialog, IDCANCEL);
    // Both windows must be gone: cancelling the save calls off the whole close, without going back
    // to the question.
    EXPECT_TRUE(eventually([&] { return !program().shows(SaveCaption) && !program().shows(Question); }));
    EXPECT_TRUE(running());
    EXPECT_EQ(program().editorText(), Typed);
}

TEST_F(Closing, SavedTextClosesWithoutAQuestion) {
    program().type(Typed);
    program().choose(L"File", L"Save");
    saveAs(file("typed.txt"));
    // Choosing Save and entering the name do not show that the file is written. Without this wait
    // the close could overtake the save and meet a text still counted as changed.
    ASSERT_TRUE(eventually([&] { return holds(file("typed.txt"), windows1250(Typed)); }));
    program().close();
    EXPECT_TRUE(program().ended());
}

}  // namespace
}  // namespace morvanta::test
