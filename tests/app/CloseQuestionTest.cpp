/*
 * Drives the main window through typing, opening, saving and closing, and checks when closing asks
 * about the text and what each answer leads to. The dialogs are scripted: a test sets the answers
 * and file names first, then acts, and afterwards reads how often they asked and which errors they
 * were given.
 */
#include "app/support/MessageLoop.h"
#include "app/support/WindowTest.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace morvanta::test {
namespace {

class CloseQuestionTest : public WindowTest {
protected:
    void SetUp() override {
        makeWindow();
        form->show();
    }

    // Closes the main window as its title bar does; whether it closed.
    bool closeWindow() { return form->close(); }

    // Whether closing now asks first; answered Cancel, so the window stays.
    bool asksBeforeClosing() {
        // Earlier steps of a test may have asked already, so the count is compared with what it
        // was before.
        const int asked = dialogs.closeQuestions;
        dialogs.closeAnswers = {CloseAnswer::cancel};
        // The close has to come first in this condition, as the count is read after it. Both parts
        // must hold: the window stayed, and exactly one question was added.
        return !closeWindow() && dialogs.closeQuestions == asked + 1;
    }

    void saveAs(const std::string& name) {
        // The name is set before Save1 is chosen, so that it is ready when the dialog is asked for
        // it.
        dialogs.saveName = QString::fromStdString(name);
        choose("Save1");
    }
};

TEST_F(CloseQuestionTest, UntouchedOpenedOrSavedTextClosesWithoutAQuestion) {
    EXPECT_TRUE(closeWindow()) << "at start-up";
    // The same window is shown again after each close, so every stage starts from the text and
    // state the one before left.
    form->show();
    // The form feed and soft hyphen show by stand-ins, which change nothing.
    writeFile(dir.file("doc.txt"), "opened\ftext\xAD\twith a tab\r\nand a line");
    dialogs.openName = QString::fromStdString(dir.file("doc.txt"));
    type("typed before opening ");
    choose("Open1");
    EXPECT_TRUE(closeWindow()) << "after Open";
    form->show();
    type("typed before saving ");
    saveAs(dir.file("saved.txt"));
    EXPECT_TRUE(closeWindow()) << "after Save";
    // The count runs over the whole test, so none of the three closes can have added to it.
    EXPECT_EQ(dialogs.closeQuestions, 1) << "Open alone asked, about the text typed before it";
}

// One row of the table below: answer and saveName go in, while closes, saved and errors are what
// must come out.
struct AnswerCase {
    const char* name;
    CloseAnswer answer;
    const char* saveName;  // what the save dialog returns, "" for Cancel
    bool closes;
    bool saved;
    int errors;
};

// GoogleTest finds this by its name and prints the case by its own name instead of as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class CloseAnswerTest : public CloseQuestionTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CloseAnswerTest, ChangedTextIsAskedAbout) {
    const AnswerCase& c = GetParam();
    type("Zażółć gęślą jaźń");
    dialogs.closeAnswers = {c.answer};
    dialogs.saveName = c.saveName[0] ? QString::fromStdString(dir.file(c.saveName)) : QString();
    EXPECT_EQ(closeWindow(), c.closes);
    EXPECT_EQ(dialogs.closeQuestions, 1);
    EXPECT_EQ(form->isVisible(), !c.closes);
    EXPECT_EQ(memo().toPlainText(), "Zażółć gęślą jaźń") << "the text stays whatever the answer";
    EXPECT_EQ(static_cast<int>(dialogs.errors.size()), c.errors);
    // doc.txt is looked for in every case, so the rows that save nothing also show that no such
    // file appeared.
    EXPECT_EQ(std::filesystem::exists(dir.file("doc.txt")), c.saved);
    if (c.saved) {
        // The file holds Windows-1250, one byte for each letter: ż is BF, where UTF-8 would take
        // two bytes.
        EXPECT_EQ(readFile(dir.file("doc.txt")), "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
    }
}

// A yes closes the window only when the save went through. Cancelled or failed, it stays open, and
// only the failure gives an error. The lambda names each test after its row, so the names must
// differ and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseAnswerTest,
    ::testing::Values(AnswerCase{"YesSaves", CloseAnswer::yes, "doc.txt", true, true, 0},
                      AnswerCase{"YesButSaveCancelled", CloseAnswer::yes, "", false, false, 0},
                      AnswerCase{"YesButSaveFails", CloseAnswer::yes, "no/such/folder/doc.txt", false, false, 1},
                      AnswerCase{"NoLetsTheTextGo", CloseAnswer::no, "doc.txt", true, false, 0},
                      AnswerCase{"CancelKeepsTheWindow", CloseAnswer::cancel, "doc.txt", false, false, 0}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(CloseQuestionTest, TextChangedAfterASaveIsAskedAboutAgain) {
    type("first");
    saveAs(dir.file("doc.txt"));
    // The first test shows that a save alone leaves nothing to ask; typing more must bring the
    // question back.
    type(" second");
    EXPECT_TRUE(asksBeforeClosing());
}

TEST_F(CloseQuestionTest, FailedOpenLeavesTheTextChanged) {
    type("typed");
    dialogs.openName = QString::fromStdString(dir.file("missing.txt"));
    choose("Open1");
    // Open may have asked about the typed text too, which does not matter here, as only questions
    // added by this close count.
    EXPECT_TRUE(asksBeforeClosing());
}

TEST_F(CloseQuestionTest, CancelledSaveAfterYesAsksAgainOnTheNextClose) {
    type("typed");
    // One answer for each close. The first finds no save name set, so its save counts as
    // cancelled; the second has a name and goes through.
    dialogs.closeAnswers = {CloseAnswer::yes, CloseAnswer::yes};
    EXPECT_FALSE(closeWindow());
    dialogs.saveName = QString::fromStdString(dir.file("doc.txt"));
    EXPECT_TRUE(closeWindow());
    EXPECT_EQ(dialogs.closeQuestions, 2);
    EXPECT_EQ(readFile(dir.file("doc.txt")), "typed");
}

TEST(CloseQuestionAtStartUp, MissingSettingsFileEndsTheProgramWithoutAQuestion) {
    TempDir dir;
    // The current directory is changed before the form is built, and inDir, declared after dir, is
    // destroyed before it.
    CurrentDirectory inDir(dir.path());
    ScriptedDialogs dialogs;
    TForm1 form(dialogs.hooks());
    form.show();
    // With no text typed, a close would have nothing to ask about and the count of 0 would prove
    // little.
    typeInto(form.Memo1, QStringLiteral("text typed before the loop runs"));
    EXPECT_EQ(runMessageLoop(), 0);
    EXPECT_EQ(dialogs.closeQuestions, 0);
}

}  // namespace
}  // namespace morvanta::test
