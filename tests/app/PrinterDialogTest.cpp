// The printer chooser in its real window: what it lists and marks, how it
// answers, and the whole command from the menu to the paper.
#include "app/PrinterDialog.h"
#include "app/support/ModalDialog.h"
#include "app/support/WindowTest.h"
#include "support/PageByPage.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

// Each holds the label for the list and the route that choosing it gives; the third value marks
// the current printer and is false where it is left out.
const std::vector<PrinterChoice> Choices{{"Oki", "printer:Oki"},
                                         {"/dev/lp0", "/dev/lp0", true},
                                         {"/dev/usb/lp0", "/dev/usb/lp0"}};

QListWidget& listOf(QWidget* dialog) { return *dialog->findChild<QListWidget*>(QStringLiteral("PrinterList1")); }

void clickButton(QWidget* dialog, QDialogButtonBox::StandardButton which) {
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

// As the user types it: the dialog may still be reading its folder, which
// would undo a selection made for it.
void enterFileName(QWidget* files, const QString& name) {
    auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    // QFileDialog's own accept() is protected, so it is called through QDialog, where it is
    // public; being virtual, it still runs the file dialog's version, which takes the name from
    // the field.
    qobject_cast<QDialog*>(files)->accept();
}

TEST(PrinterDialog, ListsTheChoicesThenFileWithTheCurrentOneSelectedAndMarked) {
    // choosePrinterRoute does not return while its dialog is open, so the action on the dialog is
    // set up first and runs inside that call. It has to close the dialog, or the call would go on
    // waiting.
    whenModalShown([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "PrinterDialog1");
        EXPECT_EQ(dialog->windowTitle(), "Printer");
        QListWidget& list = listOf(dialog);
        QStringList texts;
        for (int row = 0; row < list.count(); ++row) {
            texts.append(list.item(row)->text());
            EXPECT_EQ(list.item(row)->font().bold(), row == 1) << row;
        }
        EXPECT_EQ(texts, QStringList({"Oki", "/dev/lp0  (current)", "/dev/usb/lp0", "File..."}));
        EXPECT_EQ(list.currentRow(), 1);
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(choosePrinterRoute(nullptr, Choices), std::nullopt);
}

// One way to leave the dialog: answer gets the open dialog and has to close it, and expected is
// the route then returned, or nullopt where the user gave up.
struct AnswerCase {
    const char* name;
    std::function<void(QWidget*)> answer;
    std::optional<std::string> expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class PrinterDialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(PrinterDialogAnswer, GivesTheRouteChosenOrNothing) {
    whenModalShown(GetParam().answer);
    EXPECT_EQ(choosePrinterRoute(nullptr, Choices), GetParam().expected);
}

// Row 1 is selected from the start, so OK alone gives back /dev/lp0. Row 0 shows Oki but yields
// printer:Oki, the route and not the label. Escape and the title bar's close give nothing,
// although row 1 is still selected.
INSTANTIATE_TEST_SUITE_P(
    Answers, PrinterDialogAnswer,
    testing::Values(AnswerCase{"OkKeepsTheCurrent", [](QWidget* d) { clickButton(d, QDialogButtonBox::Ok); },
                               "/dev/lp0"},
                    AnswerCase{"OkOnAnother",
                               [](QWidget* d) {
                                   listOf(d).setCurrentRow(0);
                                   clickButton(d, QDialogButtonBox::Ok);
                               },
                               "printer:Oki"},
                    AnswerCase{"EnterOnAnother",
                               [](QWidget* d) {
                                   listOf(d).setCurrentRow(2);
                                   QTest::keyClick(&listOf(d), Qt::Key_Return);
                               },
                               "/dev/usb/lp0"},
                    AnswerCase{"Escape", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); }, std::nullopt},
                    AnswerCase{"TitleBarClose", [](QWidget* d) { d->close(); }, std::nullopt}),
    [](const auto& named) { return std::string(named.param.name); });

// "File..." asks for the file; a file chooser given up leaves the list
// open to choose again.
TEST(PrinterDialog, FileAsksForTheFileToPrintInto) {
    TempDir dir;
    const QString wanted = QString::fromStdString(dir.file("wydruk.prn"));
    const std::vector<PrinterChoice> choices{{"Oki", "printer:Oki"}, {dir.file("stary.prn"), dir.file("stary.prn"), true}};
    whenModalShown([&](QWidget* dialog) {
        listOf(dialog).setCurrentRow(2);
        // The OK click below opens the file dialog and does not return until that is closed, so
        // the action for it is set before the click.
        whenModalShown([&, dialog](QWidget* files) {
            EXPECT_EQ(files->objectName(), "PrinterFileDialog1");
            EXPECT_EQ(qobject_cast<QFileDialog*>(files)->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(qobject_cast<QFileDialog*>(files)->selectedFiles(),
                      QStringList({QString::fromStdString(dir.file("stary.prn"))}));
            qobject_cast<QFileDialog*>(files)->reject();
            // Set only after the file dialog is rejected, so the next modal window is the list
            // again. The dialog pointer is captured by value because this action runs after the
            // one that set it has returned.
            whenModalShown([&, dialog](QWidget* again) {
                EXPECT_EQ(again, dialog);
                whenModalShown([&](QWidget* files2) { enterFileName(files2, wanted); });
                // Row 2 is not selected again: this OK opens the file dialog a second time only if
                // the list has kept its selection.
                clickButton(dialog, QDialogButtonBox::Ok);
            });
        });
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(choosePrinterRoute(nullptr, choices), dir.file("wydruk.prn"));
}

class PrinterCommandTest : public WindowTest {};

// From the menu: the chosen file replaces the settings' lpt1= line, the
// comment and line ends stay, and the next print lands in the file.
TEST_F(PrinterCommandTest, AFileChosenFromTheMenuTakesThePrintAtOnce) {
    // CR LF line ends, a comment at the top and another at the bottom with no line end: each would
    // show it if more than the one value were rewritten.
    const std::string before = "# Morvanta\r\ncol_nr=80\r\ncol_cn=136\r\nrow_nr=60\r\nrow_cn=60\r\npix_pc=7\r\nlpt1=" +
                               printerFile + "\r\n# koniec";
    makeWindow(before);
    const std::string chosen = dir.file("wybrany.prn");
    whenModalShown([&](QWidget* dialog) {
        QListWidget& list = listOf(dialog);
        EXPECT_EQ(list.currentItem()->text(), QString::fromStdString(printerFile) + "  (current)");
        // File... is the last row, however many printers are listed before it.
        list.setCurrentRow(list.count() - 1);
        whenModalShown([&](QWidget* files) {
            auto& chooser = *qobject_cast<QFileDialog*>(files);
            EXPECT_EQ(chooser.selectedFiles(), QStringList({QString::fromStdString(printerFile)}));
            enterFileName(files, QString::fromStdString(chosen));
        });
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    choose("Printer1");
    EXPECT_EQ(readFile("morvanta.ini"),
              "# Morvanta\r\ncol_nr=80\r\ncol_cn=136\r\nrow_nr=60\r\nrow_cn=60\r\npix_pc=7\r\nlpt1=" + chosen +
                  "\r\n# koniec");
    type(QString::fromUtf8("ćma"));
    choose("Print1");
    // The ć is the first of three letters, so its mark opens the second pass and two spaces fill
    // the line.
    EXPECT_EQ(readFile(chosen), "cma\r`  \r\n");
    EXPECT_EQ(printed(), "");
    EXPECT_TRUE(dialogs.errors.empty());
}

// The list shows the scheduler's queues by name; the one chosen there is
// written and the next print reaches its printer.
TEST_F(PrinterCommandTest, AQueueChosenInTheListTakesThePrint) {
    if (!std::getenv("MORVANTA_QUEUE")) {
        GTEST_SKIP() << "runs under with-cupsd";
    }
    CupsdQueues cups;
    makeWindow();
    QStringList shown;
    whenModalShown([&](QWidget* dialog) {
        QListWidget& list = listOf(dialog);
        for (int row = 0; row < list.count(); ++row) {
            shown.append(list.item(row)->text());
        }
        // The whole label has to match, as one queue's name could be part of another's.
        const auto queues = list.findItems(QString::fromStdString(cups.queue), Qt::MatchExactly);
        ASSERT_EQ(queues.size(), 1);
        list.setCurrentItem(queues[0]);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    choose("Printer1");
    // The command has returned, so the dialog is closed and the list of labels is full. A stopped
    // queue is listed as well.
    EXPECT_TRUE(shown.contains(QString::fromStdString(cups.stoppedQueue))) << shown.join(", ").toStdString();
    EXPECT_EQ(shown.last(), "File...");
    EXPECT_EQ(readFile("morvanta.ini"), std::string(StandardLayout) + "lpt1=printer:" + cups.queue + "\n");
    type(QString::fromUtf8("łąka"));
    choose("Print1");
    EXPECT_TRUE(dialogs.errors.empty());
    // The job goes through the scheduler and may arrive after the command has ended, so the bytes
    // are waited for. The marks of ł and ą stand in columns 1 and 2, and two spaces fill up the
    // four.
    EXPECT_TRUE(cups.printer.waitUntil([](const std::string& got) { return got == "laka\r/,  \r\n"; }))
        << cups.printer.received();
    EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace morvanta::test
