/*
 * Opens the message boxes, the input box and the file dialogs for real and answers each from
 * inside its modal run. A test first hands a callback to whenModalShown, then calls the function
 * under test, which returns only once the callback has ended the dialog. The callback checks
 * title, text, icon and buttons while the dialog is still open, and the returned value is compared
 * last. For the three questions and the input box the answers are tables of lambdas, one for each
 * way out, so a single test body covers buttons, keys and closing.
 */
#include "app/CloseQuestion.h"
#include "app/ErrorBox.h"
#include "app/FileDialogs.h"
#include "app/InputBox.h"
#include "app/PageQuestion.h"
#include "app/PlainMessageBox.h"
#include "app/PrintQuestion.h"
#include "app/support/ModalDialog.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace morvanta {
namespace {
using test::whenModalShown;

// The texts keep the ampersand that marks the shortcut letter, so the tests compare with "&Yes"
// and not "Yes".
QStringList buttonTexts(QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) {
        texts.append(button->text());
    }
    return texts;
}

// Finds a button by its exact text, ampersand included, and gives null when the box has none. The
// cases click the result directly, so the text they pass must be one that the box really shows.
QAbstractButton* buttonCalled(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// One way out of the box and the answer it must give. The name also becomes the last part of the
// test's name, so it must be unique in its list and free of spaces and punctuation.
struct PageQuestionCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    PageAnswer expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the struct instead of the case's name.
void PrintTo(const PageQuestionCase& c, std::ostream* os) { *os << c.name; }

class PageQuestionTest : public ::testing::TestWithParam<PageQuestionCase> {};

TEST_P(PageQuestionTest, AnswersAsTheUserChose) {
    whenModalShown([](QWidget* dialog) {
        auto& box = *qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box.windowTitle(), "Confirm");
        EXPECT_EQ(box.text(), "Nastepna strona/ next page?");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(buttonTexts(box), QStringList({"&Yes", "&No"}));
        EXPECT_EQ(box.defaultButton()->text(), "&Yes");
        // The answer comes last because it closes the box, and the checks above need the box still
        // open.
        GetParam().answer(box);
    });
    EXPECT_EQ(askNextPage(nullptr), GetParam().expected);
}

// Escape counts as No, while closing the box itself has an answer of its own, PageAnswer::closed.
// The other two questions treat both ways alike, so this is the one table that keeps them apart.
INSTANTIATE_TEST_SUITE_P(
    Answers, PageQuestionTest,
    ::testing::Values(
        PageQuestionCase{"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, PageAnswer::yes},
        PageQuestionCase{"Yes", [](QMessageBox& box) { buttonCalled(box, "&Yes")->click(); }, PageAnswer::yes},
        PageQuestionCase{"No", [](QMessageBox& box) { buttonCalled(box, "&No")->click(); }, PageAnswer::no},
        PageQuestionCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, PageAnswer::no},
        PageQuestionCase{"TitleBarClose", [](QMessageBox& box) { box.close(); }, PageAnswer::closed}),
    [](const auto& named) { return std::string(named.param.name); });

struct CloseQuestionCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    CloseAnswer expected;
};

void PrintTo(const CloseQuestionCase& c, std::ostream* os) { *os << c.name; }

class CloseQuestionBoxTest : public ::testing::TestWithParam<CloseQuestionCase> {};

TEST_P(CloseQuestionBoxTest, AnswersAsTheUserChose) {
    whenModalShown([](QWidget* dialog) {
        auto& box = *qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box.windowTitle(), "Confirm");
        EXPECT_EQ(box.text(), "Zapisac zmiany?/ Save changes?");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        // The platform's style sets their order on screen.
        QStringList buttons = buttonTexts(box);
        // Sorting makes the comparison independent of the layout. The ampersand sorts before the
        // letter C, which puts "&No" and "&Yes" ahead of "Cancel".
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"&No", "&Yes", "Cancel"}));
        EXPECT_EQ(box.defaultButton()->text(), "&Yes");
        GetParam().answer(box);
    });
    EXPECT_EQ(askToSaveChanges(nullptr), GetParam().expected);
}

// Only a click on No gives CloseAnswer::no. Cancel, Escape and closing the box all give cancel, so
// a dismissed box is not taken for a No.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestionBoxTest,
    ::testing::Values(
        CloseQuestionCase{"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, CloseAnswer::yes},
        CloseQuestionCase{"Yes", [](QMessageBox& box) { buttonCalled(box, "&Yes")->click(); }, CloseAnswer::yes},
        CloseQuestionCase{"No", [](QMessageBox& box) { buttonCalled(box, "&No")->click(); }, CloseAnswer::no},
        CloseQuestionCase{"Cancel", [](QMessageBox& box) { buttonCalled(box, "Cancel")->click(); },
                          CloseAnswer::cancel},
        CloseQuestionCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
                          CloseAnswer::cancel},
        CloseQuestionCase{"TitleBarClose", [](QMessageBox& box) { box.close(); }, CloseAnswer::cancel}),
    [](const auto& named) { return std::string(named.param.name); });

struct PrintQuestionCase {
    const char* name;
    std::function<void(QMessageBox&)> answer;
    bool expected;
};

void PrintTo(const PrintQuestionCase& c, std::ostream* os) { *os << c.name; }

class PrintQuestionBoxTest : public ::testing::TestWithParam<PrintQuestionCase> {};

// Only a Yes prints: every other way out of the box spends no paper.
TEST_P(PrintQuestionBoxTest, AnswersAsTheUserChose) {
    // The caller's text must reach the box unchanged. The euro sign, the control picture and the
    // private use character lie outside ASCII, so a lossy conversion on the way would fail the
    // comparison.
    const QString text = QString::fromUtf16(u"The printer lacks: € \u2400 \uE081 (first on line 3). Print anyway?");
    // Capturing the local text by reference works because the callback runs while askToPrintAnyway
    // is still waiting, before this function's locals go away.
    whenModalShown([&](QWidget* dialog) {
        auto& box = *qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box.windowTitle(), "Confirm");
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(buttonTexts(box), QStringList({"&Yes", "&No"}));
        EXPECT_EQ(box.defaultButton()->text(), "&Yes");
        GetParam().answer(box);
    });
    EXPECT_EQ(askToPrintAnyway(nullptr, text), GetParam().expected);
}

// Enter gives true through the default button, so that case also fails if the default moves from
// Yes to No.
INSTANTIATE_TEST_SUITE_P(
    Answers, PrintQuestionBoxTest,
    ::testing::Values(
        PrintQuestionCase{"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        PrintQuestionCase{"Yes", [](QMessageBox& box) { buttonCalled(box, "&Yes")->click(); }, true},
        PrintQuestionCase{"No", [](QMessageBox& box) { buttonCalled(box, "&No")->click(); }, false},
        PrintQuestionCase{"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        PrintQuestionCase{"TitleBarClose", [](QMessageBox& box) { box.close(); }, false}),
    [](const auto& named) { return std::string(named.param.name); });

// The answer gets both the dialog and its field, because typing has to go to the field while
// Escape and closing act on the dialog.
struct InputCase {
    const char* name;
    std::function<void(QDialog&, QLineEdit&)> answer;
    QString expected;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class InputBoxTest : public ::testing::TestWithParam<InputCase> {};

// Looks the button up by its standard role and not by its text, so the label may change freely.
// The dialog must hold a button box with that button, since both lookups give null otherwise.
void clickButton(QDialog& box, QDialogButtonBox::StandardButton which) {
    box.findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST_P(InputBoxTest, ReturnsTheTextOrOnCancelTheInitialOne) {
    whenModalShown([](QWidget* dialog) {
        auto& box = *qobject_cast<QDialog*>(dialog);
        auto& field = *box.findChild<QLineEdit*>();
        EXPECT_EQ(box.windowTitle(), "------TEST--------");
        EXPECT_EQ(box.findChild<QLabel*>()->text(), "wyslij kod/ send code");
        EXPECT_EQ(field.text(), "10");
        // The initial text starts out fully selected, so the first key typed replaces it. Without
        // the selection, typing 27 would add to the 10 and not give a plain "27".
        EXPECT_EQ(field.selectedText(), "10");
        EXPECT_EQ(field.maxLength(), 255);
        GetParam().answer(box, field);
    });
    // A cancelled box returns the initial "10", the same value as an untouched OK, so the caller
    // cannot tell the two apart from the result.
    EXPECT_EQ(runInputBox(nullptr, "------TEST--------", "wyslij kod/ send code", "10"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InputBoxTest,
    ::testing::Values(InputCase{"TypedThenOk",
                                [](QDialog& box, QLineEdit& field) {
                                    QTest::keyClicks(&field, "27");
                                    clickButton(box, QDialogButtonBox::Ok);
                                },
                                "27"},
                      InputCase{"TypedThenEnter",
                                [](QDialog&, QLineEdit& field) {
                                    // The dollar sign and the letter must come back as typed: the
                                    // box returns plain text and neither checks nor converts a
                                    // number.
                                    QTest::keyClicks(&field, "$1B");
                                    // Return is sent to the field, where the focus is while
                                    // typing, and must still accept the dialog from there.
                                    QTest::keyClick(&field, Qt::Key_Return);
                                },
                                "$1B"},
                      InputCase{"OkUntouched", [](QDialog& box, QLineEdit&) { clickButton(box, QDialogButtonBox::Ok); },
                                "10"},
                      InputCase{"TypedThenCancel",
                                [](QDialog& box, QLineEdit& field) {
                                    // The typed 27 is dropped on Cancel, which shows that the
                                    // result is the initial text and not what the field last held.
                                    QTest::keyClicks(&field, "27");
                                    clickButton(box, QDialogButtonBox::Cancel);
                                },
                                "10"},
                      InputCase{"Escape", [](QDialog& box, QLineEdit&) { QTest::keyClick(&box, Qt::Key_Escape); },
                                "10"},
                      InputCase{"TitleBarClose", [](QDialog& box, QLineEdit&) { box.close(); }, "10"},
                      InputCase{"TooLong",
                                [](QDialog& box, QLineEdit& field) {
                                    // The field takes the first 255 of the 300 nines and ignores
                                    // the other 45. OK then returns the shortened text without an
                                    // error.
                                    QTest::keyClicks(&field, QString(300, u'9'));
                                    clickButton(box, QDialogButtonBox::Ok);
                                },
                                QString(255, u'9')}),
    [](const auto& named) { return std::string(named.param.name); });

TEST(MessageBoxTest, ErrorBoxHasTheStopIconAndOneOk) {
    whenModalShown([](QWidget* dialog) {
        auto& box = *qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box.windowTitle(), "Morvanta_PL (A)");
        EXPECT_EQ(box.text(), "File not found.");
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        // standardButtons tells nothing of buttons added with a text of their own, so the count is
        // checked as well.
        EXPECT_EQ(box.buttons().size(), 1);
        box.button(QMessageBox::Ok)->click();
    });
    showErrorBox(nullptr, "File not found.");
}

// Differs from the error box in its icon alone: title and single OK are the same. It is closed
// with Return here, which has to reach that one button.
TEST(MessageBoxTest, PlainMessageHasNoIconAndOneOk) {
    whenModalShown([](QWidget* dialog) {
        auto& box = *qobject_cast<QMessageBox*>(dialog);
        EXPECT_EQ(box.windowTitle(), "Morvanta_PL (A)");
        EXPECT_EQ(box.text(), "Can not load morvanta.ini!");
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.buttons().size(), 1);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    showPlainMessage(nullptr, "Can not load morvanta.ini!");
}

// Members are built in the order they stand, so dir must come first: folder and existing take
// their paths from it. The directory has to outlive the dialogs that look into it.
class FileDialogTest : public ::testing::Test {
protected:
    test::TempDir dir;
    QString folder = QString::fromStdString(dir.path().string());
    QString existing = QString::fromStdString(dir.file("existing.txt"));
    // The file must be on disk before a dialog opens. ExistingFile mode accepts only a file that
    // is there, and the save test needs a name that is already taken.
    void SetUp() override { test::writeFile(dir.file("existing.txt"), "text"); }
};

TEST_F(FileDialogTest, OpenDialogStartsInTheFolderGivenAndReturnsTheChosenFile) {
    whenModalShown([&](QWidget* dialog) {
        auto& files = *qobject_cast<QFileDialog*>(dialog);
        EXPECT_EQ(files.objectName(), "OpenDialog1");
        EXPECT_EQ(files.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(files.directory().absolutePath(), folder);
        files.selectFile(existing);
        // QFileDialog makes accept protected, while it is public in QDialog. The call through the
        // base is virtual, so the file dialog's own accept, with its checks of the name, still
        // runs.
        static_cast<QDialog&>(files).accept();
    });
    EXPECT_EQ(chooseFileToOpen(nullptr, folder), existing);
}

TEST_F(FileDialogTest, CancelledDialogReturnsNoName) {
    whenModalShown([](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); });
    // Qt compares a null and an empty QString as equal, so callers should test the result with
    // isEmpty and not rely on it being null.
    EXPECT_EQ(chooseFileToOpen(nullptr, folder), QString());
    whenModalShown([](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); });
    EXPECT_EQ(chooseFileToSave(nullptr, folder, "existing.txt"), QString());
}

// The window asks before replacing, only where the file is not the current
// document; the dialog itself never does.
TEST_F(FileDialogTest, SaveDialogProposesTheNameInTheFolderAndReplacesWithoutAsking) {
    whenModalShown([&](QWidget* dialog) {
        auto& files = *qobject_cast<QFileDialog*>(dialog);
        EXPECT_EQ(files.objectName(), "SaveDialog1");
        EXPECT_EQ(files.acceptMode(), QFileDialog::AcceptSave);
        // The bare name passed in comes back as a full path, which shows that it was joined to the
        // folder and selected before the user did anything.
        EXPECT_EQ(files.selectedFiles(), QStringList({existing}));
        EXPECT_TRUE(files.defaultSuffix().isEmpty());
        // The selected file exists, so a dialog that confirmed replacing would put up a question
        // at this point and not simply return the name.
        static_cast<QDialog&>(files).accept();
    });
    EXPECT_EQ(chooseFileToSave(nullptr, folder, "existing.txt"), existing);
}

}  // namespace
}  // namespace morvanta
