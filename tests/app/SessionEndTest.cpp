/*
 * Checks what becomes of unsaved text when the session ends, by calling commitData directly: with
 * true the user may be asked, with false no question is put. Its result says whether the session
 * may end. Without a question the text goes to a recovery file, which the next window made offers
 * back.
 */
#include "app/support/WindowTest.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>

namespace morvanta::test {
namespace {

// A bare name, so it is looked up in the current directory and not through dir.file.
constexpr char RecoveryFile[] = "morvanta-recovered.txt";

class SessionEndTest : public WindowTest {
protected:
    void SetUp() override { makeWindow(); }
};

TEST_F(SessionEndTest, WhereTheSessionLetsItAskItAsksAsOnClosing) {
    struct Case {
        CloseAnswer answer;
        const char* saveName;
        bool ends;
    };
    int text = 0;
    for (const Case& c : {Case{CloseAnswer::cancel, "", false}, Case{CloseAnswer::no, "", true},
                          Case{CloseAnswer::yes, "kept.txt", true}, Case{CloseAnswer::yes, "", false}}) {
        // Typing adds to what the earlier cases left, so the text is changed each time and reads
        // 123 when the third case saves it.
        type(QString::number(++text));
        dialogs.closeAnswers = {c.answer};
        dialogs.saveName = c.saveName[0] ? QString::fromStdString(dir.file(c.saveName)) : QString();
        const int asked = dialogs.closeQuestions;
        EXPECT_EQ(form->commitData(true), c.ends);
        EXPECT_EQ(dialogs.closeQuestions, asked + 1);
        // Once answered, the close that ends the session asks no more.
        dialogs.closeAnswers = {CloseAnswer::cancel};
        EXPECT_EQ(form->close(), c.ends);
        // After a refused end the text is still unsaved, so close asks again: one question from
        // commitData and one from close.
        EXPECT_EQ(dialogs.closeQuestions, c.ends ? asked + 1 : asked + 2);
    }
    EXPECT_EQ(readFile(dir.file("kept.txt")), "123");
    EXPECT_FALSE(std::filesystem::exists(RecoveryFile));
}

TEST_F(SessionEndTest, WhereItWillNotWaitTheTextIsKeptAndOfferedAtTheNextStart) {
    type("Za\u017C\u00F3\u0142\u0107\ng\u0119\u015Bl\u0105");
    EXPECT_TRUE(form->commitData(false));
    EXPECT_EQ(dialogs.closeQuestions, 0);
    // The file holds Windows-1250 bytes with CRLF line ends, so the text must survive the way
    // there and back.
    EXPECT_EQ(readFile(RecoveryFile), "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9");

    makeWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.recoveryQuestions, 1);
    EXPECT_EQ(memo().toPlainText(), u"Za\u017C\u00F3\u0142\u0107\ng\u0119\u015Bl\u0105"_qs);
    dialogs.closeAnswers = {CloseAnswer::cancel};
    EXPECT_FALSE(form->close()) << "closing asks where to keep it";
    // The file is gone although closing was cancelled, so the next window has nothing to offer and
    // the count stays at 1.
    EXPECT_FALSE(std::filesystem::exists(RecoveryFile));

    makeWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.recoveryQuestions, 1) << "offered once";
}

TEST_F(SessionEndTest, AnUnchangedTextIsNeitherAskedNorKept) {
    EXPECT_TRUE(form->commitData(true));
    EXPECT_TRUE(form->commitData(false));
    EXPECT_EQ(dialogs.closeQuestions, 0);
    EXPECT_FALSE(std::filesystem::exists(RecoveryFile));
}

TEST_F(SessionEndTest, NoToTheOfferGivesTheTextUp) {
    writeFile(RecoveryFile, "old text");
    dialogs.recoveryAnswer = false;
    makeWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.recoveryQuestions, 1);
    EXPECT_EQ(memo().toPlainText(), "");
    EXPECT_FALSE(std::filesystem::exists(RecoveryFile));
}

}  // namespace
}  // namespace morvanta::test
