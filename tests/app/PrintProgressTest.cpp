// The real window while the print waits on a printer that takes nothing:
// the message loop runs, the window paints, the progress window shows the
// line being sent and its Cancel ends the print at once.
#include "app/support/WindowTest.h"
#include "printer/routes/SocketRoute.h"
#include "support/PausedFifo.h"
#include "support/TcpPrinter.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <string>


namespace morvanta::test {
namespace {

using namespace std::chrono_literals;

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class PrintProgressTest : public WindowTest {
protected:
    // The main window shown, with the document's lines and the port led to
    // `lpt1`.
    void makeShownWindow(const std::string& lpt1, std::chrono::milliseconds stallLimit) {
        writeFile("morvanta.ini", std::string(StandardLayout) + "lpt1=" + lpt1 + "\n");
        form = std::make_unique<TForm1>(dialogs.hooks(), stallLimit);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        memo().setLines(QStringList(LongLineCount, QString::fromStdString(LongLine)));
    }
};

TEST_F(PrintProgressTest, WhileThePrinterWaitsTheWindowPaintsAndCancelEndsThePrint) {
    PausedFifo printer(dir.file("printer"));
    makeShownWindow(printer.path(), PrinterPort::DefaultStallLimit);
    PaintCounter counter;
    memo().viewport()->installEventFilter(&counter);

    int ticksWhileFull = 0;
    int paintsBefore = 0;
    QString shownProgress;
    QString shownTitle;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!printer.full()) {
            return;
        }
        if (++ticksWhileFull == 1) {
            paintsBefore = counter.paints;
        }
        memo().viewport()->update();
        QWidget* progress = QApplication::activeModalWidget();
        if (ticksWhileFull < 10 || !progress || progress->objectName() != QStringLiteral("PrintProgress")) {
            return;
        }
        // The line the print waits on shows within moments.
        shownProgress = progress->findChild<QLabel*>(QStringLiteral("PrintProgressLine"))->text();
        if (shownProgress.toStdString() != progressAt(printer.held(), LongLine.size(), LongPageLines)) {
            return;
        }
        timer.stop();
        shownTitle = progress->findChildren<QLabel*>().front()->text();
        progress->findChild<QPushButton*>(QStringLiteral("PrintCancel"))->click();
    });
    timer.start(20);
    choose("Print1");
    timer.stop();
    const std::string sent = printer.drainUntilClosed();

    EXPECT_GE(ticksWhileFull, 10);
    EXPECT_GT(counter.paints, paintsBefore);
    EXPECT_EQ(shownTitle, QStringLiteral("Drukowanie... / Printing..."));
    EXPECT_EQ(shownProgress.toStdString(), progressAt(sent.size(), LongLine.size(), LongPageLines));
    const std::string whole = plainPrint(LongLine, LongLineCount, LongPageLines);
    EXPECT_FALSE(sent.empty());
    EXPECT_LT(sent.size(), whole.size());
    EXPECT_TRUE(isPrefix(sent, whole));
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintProgressTest, AStalledPrinterIsAskedAboutUntilCancel) {
    PausedFifo printer(dir.file("printer"));
    makeShownWindow(printer.path(), 300ms);
    dialogs.stallAnswers = {true};
    choose("Print1");
    const std::string sent = printer.drainUntilClosed();

    EXPECT_EQ(dialogs.stallQuestions, 2);
    EXPECT_TRUE(isPrefix(sent, plainPrint(LongLine, LongLineCount, LongPageLines)));
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(PrintProgressTest, APrintPastTheFileSizeLimitShowsTheErrorBox) {
    makeShownWindow(printerFile, PrinterPort::DefaultStallLimit);
    {
        FileSizeLimit limit(10000);
        choose("Print1");
    }

    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors.front().contains(QStringLiteral("ulimit -f"))) << dialogs.errors.front().toStdString();
    EXPECT_EQ(printed().size(), 10000u);
    EXPECT_TRUE(isPrefix(printed(), plainPrint(LongLine, LongLineCount, LongPageLines)));
}

// Cancel ends the wait for a network printer that answers no connection,
// long before the connection's own time-out.
TEST_F(PrintProgressTest, CancelEndsTheWaitForANetworkPrinterThatDoesNotAnswer) {
    UnansweringPrinter printer;
    makeShownWindow("socket://" + printer.address(), PrinterPort::DefaultStallLimit);
    // The user clicks Cancel once the progress window has been up for a
    // moment: the print waits for the connection by then.
    int ticksShown = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* progress = QApplication::activeModalWidget();
        if (progress && progress->objectName() == QStringLiteral("PrintProgress") && ++ticksShown == 25) {
            timer.stop();
            progress->findChild<QPushButton*>(QStringLiteral("PrintCancel"))->click();
        }
    });
    timer.start(20);
    const auto start = std::chrono::steady_clock::now();
    choose("Print1");
    const auto took = std::chrono::steady_clock::now() - start;
    timer.stop();

    EXPECT_EQ(ticksShown, 25);
    EXPECT_LT(took, ConnectTimeout / 2);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace morvanta::test
